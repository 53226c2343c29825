// Plates, bowls, pots and boards in a three-quarter view. Each vessel works
// out its size from the picture's size and returns what goes under the food
// (back), over it (front), and the box the food is fitted into.
import { n, shade, linearGradient, radialGradient, blobPath } from './util.mjs';
import { specks, roundedRectPath } from './shapes.mjs';

export const PLATE_COLOURS = [
  { c: '#fbfaf6' },
  { c: '#f3ead8', rim: '#8a5a2a' },
  { c: '#fbfbf8', rim: '#2f4f8a' },
  { c: '#2b2b2e' },
  { c: '#bfd3c2' },
  { c: '#d8e4ef' },
  { c: '#c98a5c' },
  { c: '#f7f3ea', rim: '#b8403a' },
];

export const BOWL_COLOURS = [
  { c: '#2d4270', inner: '#f4f0e6', band: '#e8e2d0' },
  { c: '#f4f1ea', inner: '#fbfaf5', band: '#3a5a9a' },
  { c: '#6e4a30', inner: '#ece0c8' },
  { c: '#8c2c20', inner: '#2a1612' },
  { c: '#3a3a3c', inner: '#efe9dc' },
  { c: '#93ae92', inner: '#f1f3ea' },
  { c: '#e9dcc2', inner: '#f7f1e2', band: '#8a4a2a' },
];

function margin(W, H) {
  return Math.max(2, Math.min(W, H) * 0.04);
}

function shadow(ids, cx, cy, rx, ry, strength = 0.38) {
  const f = ids.next('sh');
  return `<defs><filter id="${f}" x="-30%" y="-60%" width="160%" height="220%"><feGaussianBlur stdDeviation="${n(Math.max(1.5, ry * 0.12))}"/></filter></defs>` +
    `<ellipse cx="${n(cx + rx * 0.05)}" cy="${n(cy + ry * 0.16)}" rx="${n(rx)}" ry="${n(ry)}" fill="#000" opacity="${strength}" filter="url(#${f})"/>`;
}

function ellipseStroke(cx, cy, rx, ry, colour, width, opacity = 1) {
  return `<ellipse cx="${n(cx)}" cy="${n(cy)}" rx="${n(rx)}" ry="${n(ry)}" fill="none" stroke="${colour}" stroke-width="${n(width)}" opacity="${opacity}"/>`;
}

function liner(kind, cx, cy, rx, ry, rand) {
  if (kind === 'leaf') {
    return `<path d="M${n(cx - rx)} ${n(cy + ry * 0.2)}Q${n(cx)} ${n(cy - ry * 1.1)} ${n(cx + rx)} ${n(cy - ry * 0.2)}Q${n(cx)} ${n(cy + ry * 1.1)} ${n(cx - rx)} ${n(cy + ry * 0.2)}Z" fill="#3f7d2c"/>` +
      `<path d="M${n(cx - rx)} ${n(cy + ry * 0.2)}Q${n(cx)} ${n(cy - ry * 0.1)} ${n(cx + rx)} ${n(cy - ry * 0.2)}" stroke="#7fb85a" stroke-width="1.4" fill="none"/>`;
  }
  if (kind === 'paper') {
    return `<path d="M${n(cx - rx * 0.85)} ${n(cy - ry * 0.5)}L${n(cx + rx * 0.6)} ${n(cy - ry * 0.95)}L${n(cx + rx * 0.9)} ${n(cy + ry * 0.45)}L${n(cx - rx * 0.55)} ${n(cy + ry * 0.9)}Z" fill="#fbf8f0" stroke="#e4ddcc" stroke-width="0.8"/>`;
  }
  if (kind === 'lettuce') {
    return `<path d="${blobPath(rand, cx, cy, rx * 0.85, ry * 0.75, { points: 14, wobble: 0.16 })}" fill="#7dbb4a"/>` +
      `<path d="${blobPath(rand, cx + rx * 0.1, cy + ry * 0.05, rx * 0.6, ry * 0.5, { points: 12, wobble: 0.2 })}" fill="#a6d46a"/>`;
  }
  if (kind === 'cabbage') {
    let out = `<path d="${blobPath(rand, cx + rx * 0.35, cy - ry * 0.1, rx * 0.45, ry * 0.55, { points: 10, wobble: 0.15 })}" fill="#dcefc0"/>`;
    for (let i = 0; i < 40; i += 1) {
      const x = cx + rx * 0.35 + rand.range(-rx * 0.4, rx * 0.4);
      const y = cy - ry * 0.1 + rand.range(-ry * 0.45, ry * 0.45);
      out += `<path d="M${n(x)} ${n(y)}l${n(rand.range(5, 10))} ${n(rand.range(-2, 2))}" stroke="${rand() < 0.5 ? '#c6e59a' : '#f2f8e4'}" stroke-width="1.6" stroke-linecap="round"/>`;
    }
    return out;
  }
  if (kind === 'ice') {
    let out = `<path d="${blobPath(rand, cx, cy, rx * 0.9, ry * 0.8, { points: 16, wobble: 0.08 })}" fill="#e6f2f8"/>`;
    out += specks(rand, cx, cy, rx * 0.85, ry * 0.75, 70, ['#ffffff', '#cfe4ef', '#b9d6e6'], Math.max(1.5, rx * 0.035));
    return out;
  }
  return '';
}

function sauce(colour, cx, cy, rx, ry, rand) {
  if (!colour) return '';
  return `<path d="${blobPath(rand, cx, cy, rx, ry, { points: 11, wobble: 0.12 })}" fill="${colour}"/>` +
    `<ellipse cx="${n(cx - rx * 0.3)}" cy="${n(cy - ry * 0.35)}" rx="${n(rx * 0.25)}" ry="${n(ry * 0.12)}" fill="#fff" opacity="0.25"/>`;
}

// Flat dishes: round, oval, long rectangular and square plates.
function plate(W, H, v, rand, ids) {
  const m = margin(W, H);
  const scale = v.scale ?? 1;
  const c = v.c;
  let rx;
  let ry;
  if (v.shape === 'oval') {
    rx = W * 0.5 * scale;
    ry = Math.min(rx * 0.5, H * 0.46);
  } else {
    rx = W * 0.5 * scale;
    ry = Math.min(rx * 0.62, H * 0.47);
  }
  const cx = W / 2;
  const cy = H - ry - m * 0.5;
  const body = linearGradient(ids.next('pb'), [[0, shade(c, 0.12)], [1, shade(c, -0.1)]]);
  const bodyId = body.match(/id="([^"]+)"/)[1];
  const well = radialGradient(ids.next('pw'), [[0, shade(c, 0.06)], [0.8, c], [1, shade(c, -0.12)]], { cx: 0.45, cy: 0.4, r: 0.6 });
  const wellId = well.match(/id="([^"]+)"/)[1];
  let back = `<defs>${body}${well}</defs>` + shadow(ids, cx, cy, rx, ry);
  if (v.shape === 'long' || v.shape === 'square') {
    const pw = W * 0.97 * scale;
    const ph = v.shape === 'long' ? Math.min(H * 0.7, pw * 0.42) : Math.min(H * 0.86, pw * 0.66);
    const x0 = (W - pw) / 2;
    // Sit a little below the middle, so that food standing on the plate has room.
    const y0 = Math.min(H - ph - m, (H - ph) * 0.7);
    const inset = pw * 0.05;
    back = `<defs>${body}${well}</defs>` + shadow(ids, W / 2, y0 + ph / 2, pw / 2, ph / 2);
    back += `<path d="${roundedRectPath(x0, y0 + 3, pw, ph, ph * 0.12)}" fill="${shade(c, -0.3)}"/>`;
    back += `<path d="${roundedRectPath(x0, y0, pw, ph, ph * 0.12)}" fill="url(#${bodyId})"/>`;
    back += `<path d="${roundedRectPath(x0 + inset, y0 + inset * 0.6, pw - inset * 2, ph - inset * 1.2, ph * 0.08)}" fill="url(#${wellId})" stroke="${shade(c, -0.12)}" stroke-width="0.8"/>`;
    if (v.rim) back += `<path d="${roundedRectPath(x0 + inset * 0.45, y0 + inset * 0.3, pw - inset * 0.9, ph - inset * 0.6, ph * 0.1)}" fill="none" stroke="${v.rim}" stroke-width="1.3"/>`;
    back += liner(v.liner, W / 2, y0 + ph / 2, pw * 0.4, ph * 0.38, rand);
    back += sauce(v.sauce, W / 2, y0 + ph * 0.55, pw * 0.36, ph * 0.3, rand);
    return { back, front: '', box: { x: x0 + inset, y: m, w: pw - inset * 2, h: y0 + ph * 0.85 - m }, rest: y0 + ph * 0.5 };
  }
  back += `<ellipse cx="${n(cx)}" cy="${n(cy + ry * 0.07)}" rx="${n(rx)}" ry="${n(ry)}" fill="${shade(c, -0.35)}"/>`;
  back += `<ellipse cx="${n(cx)}" cy="${n(cy)}" rx="${n(rx)}" ry="${n(ry)}" fill="url(#${bodyId})"/>`;
  back += `<ellipse cx="${n(cx)}" cy="${n(cy + ry * 0.04)}" rx="${n(rx * 0.74)}" ry="${n(ry * 0.7)}" fill="url(#${wellId})"/>`;
  back += ellipseStroke(cx, cy + ry * 0.04, rx * 0.74, ry * 0.7, shade(c, -0.15), 0.8);
  if (v.rim) back += ellipseStroke(cx, cy, rx * 0.88, ry * 0.86, v.rim, Math.max(1, rx * 0.015));
  back += `<path d="M${n(cx - rx * 0.8)} ${n(cy - ry * 0.45)}A${n(rx * 0.95)} ${n(ry * 0.95)} 0 0 1 ${n(cx - rx * 0.1)} ${n(cy - ry * 0.93)}" stroke="#fff" stroke-width="${n(Math.max(1, ry * 0.05))}" fill="none" opacity="0.45" stroke-linecap="round"/>`;
  back += liner(v.liner, cx, cy, rx * 0.7, ry * 0.62, rand);
  back += sauce(v.sauce, cx, cy + ry * 0.08, rx * 0.6, ry * 0.5, rand);
  return { back, front: '', box: { x: cx - rx * 0.9, y: m, w: rx * 1.8, h: cy + ry * 0.62 - m }, rest: cy };
}

// Cutting board or serving plank.
function board(W, H, v, rand, ids) {
  const m = margin(W, H);
  const c = v.c ?? '#c9a06a';
  const pw = W * 0.97 * (v.scale ?? 1);
  const ph = Math.min(H * 0.72, pw * 0.55);
  const x0 = (W - pw) / 2;
  const y0 = H - ph - m - 4;
  let back = shadow(ids, W / 2, y0 + ph / 2, pw / 2, ph / 2);
  back += `<path d="${roundedRectPath(x0, y0 + 5, pw, ph, 6)}" fill="${shade(c, -0.35)}"/>`;
  back += `<path d="${roundedRectPath(x0, y0, pw, ph, 6)}" fill="${c}"/>`;
  for (let i = 0; i < 9; i += 1) {
    const y = y0 + 4 + rand() * (ph - 8);
    back += `<path d="M${n(x0 + 4)} ${n(y)}q${n(pw / 2)} ${n(rand.range(-3, 3))} ${n(pw - 8)} 0" stroke="${shade(c, -0.2)}" stroke-width="0.8" fill="none" opacity="0.6"/>`;
  }
  back += liner(v.liner, W / 2, y0 + ph / 2, pw * 0.42, ph * 0.4, rand);
  return { back, front: '', box: { x: x0 + pw * 0.04, y: m, w: pw * 0.92, h: y0 + ph * 0.85 - m }, rest: y0 + ph * 0.5 };
}

// Bowls and everything with a wall: rice bowls, donburi, pots, gratin
// dishes, steamers, stone bowls, glass bowls.
function bowl(W, H, v, rand, ids) {
  const m = margin(W, H);
  const kind = v.kind;
  const prop = {
    bowl: { depth: 0.72, ry: 0.3, fw: 0.45, wmax: 0.46, hmax: 0.64 },
    donburi: { depth: 0.7, ry: 0.3, fw: 0.42, wmax: 0.47, hmax: 0.62 },
    glassbowl: { depth: 0.62, ry: 0.32, fw: 0.5, wmax: 0.47, hmax: 0.68 },
    pot: { depth: 0.5, ry: 0.32, fw: 0.7, wmax: 0.45, hmax: 0.85 },
    gratin: { depth: 0.26, ry: 0.42, fw: 0.8, wmax: 0.47, hmax: 1.1 },
    steamer: { depth: 0.34, ry: 0.38, fw: 0.92, wmax: 0.48, hmax: 1.0 },
    stonebowl: { depth: 0.62, ry: 0.3, fw: 0.55, wmax: 0.46, hmax: 0.72 },
    soup: { depth: 0.2, ry: 0.5, fw: 0.6, wmax: 0.5, hmax: 0.95 },
  }[kind];
  const rx = Math.min(W * prop.wmax, H * prop.hmax) * (v.scale ?? 1);
  const ry = rx * prop.ry;
  const d = rx * prop.depth;
  const foot = kind === 'gratin' || kind === 'steamer' || kind === 'soup' ? 0 : rx * 0.08;
  const cx = W / 2;
  const rimY = H - m - foot - d;
  const c = v.c;
  const inner = v.inner ?? shade(c, 0.5);
  let back = shadow(ids, cx, rimY + d + foot - ry * 0.2, rx * (prop.fw + 0.3), ry * 0.6, 0.45);
  if (kind === 'stonebowl') back += `<ellipse cx="${n(cx)}" cy="${n(rimY + d + foot)}" rx="${n(rx * 1.05)}" ry="${n(ry * 0.9)}" fill="#8a5a32"/><ellipse cx="${n(cx)}" cy="${n(rimY + d + foot - 3)}" rx="${n(rx * 1.05)}" ry="${n(ry * 0.9)}" fill="#b07a48"/>`;
  if (kind === 'soup') {
    back += `<ellipse cx="${n(cx)}" cy="${n(rimY + d * 0.8)}" rx="${n(rx * 1.02)}" ry="${n(ry * 1.02)}" fill="${shade(c, -0.3)}"/>`;
    back += `<ellipse cx="${n(cx)}" cy="${n(rimY + d * 0.6)}" rx="${n(rx)}" ry="${n(ry)}" fill="${c}"/>`;
  }
  const innerGrad = linearGradient(ids.next('bi'), [[0, shade(inner, -0.35)], [0.6, inner], [1, shade(inner, 0.1)]]);
  const innerId = innerGrad.match(/id="([^"]+)"/)[1];
  back += `<defs>${innerGrad}</defs><ellipse cx="${n(cx)}" cy="${n(rimY)}" rx="${n(rx)}" ry="${n(ry)}" fill="url(#${innerId})"/>`;
  if (!v.surface && kind === 'bowl') {
    // An empty inside reads as a flat lid unless it looks hollow: shade the
    // walls, light the bottom and show the thickness of the lip.
    const hollow = radialGradient(ids.next('bh'), [[0, shade(inner, 0.05)], [0.55, shade(inner, -0.12)], [1, shade(inner, -0.5)]], { cx: 0.5, cy: 0.72, r: 0.75 });
    const hollowId = hollow.match(/id="([^"]+)"/)[1];
    back += `<defs>${hollow}</defs><ellipse cx="${n(cx)}" cy="${n(rimY)}" rx="${n(rx * 0.97)}" ry="${n(ry * 0.95)}" fill="url(#${hollowId})"/>`;
    back += ellipseStroke(cx, rimY, rx * 0.985, ry * 0.97, v.lip ?? shade(c, 0.35), Math.max(1.2, rx * 0.03));
  }
  if (kind === 'soup') back += ellipseStroke(cx, rimY, rx * 0.99, ry * 0.98, shade(c, 0.15), rx * 0.06);
  if (v.surface) {
    const sf = radialGradient(ids.next('su'), [[0, shade(v.surface, 0.18)], [0.75, v.surface], [1, shade(v.surface, -0.25)]], { cx: 0.45, cy: 0.4, r: 0.6 });
    const sfId = sf.match(/id="([^"]+)"/)[1];
    const sry = kind === 'soup' ? ry * 0.78 : ry * 0.8;
    back += `<defs>${sf}</defs><ellipse cx="${n(cx)}" cy="${n(rimY + ry * 0.1)}" rx="${n(rx * 0.9)}" ry="${n(sry)}" fill="url(#${sfId})"/>`;
    if (v.surfaceSpots) back += specks(rand, cx, rimY + ry * 0.1, rx * 0.8, ry * 0.65, v.surfaceSpots.count ?? 40, v.surfaceSpots.colors, v.surfaceSpots.size ?? rx * 0.05, v.surfaceSpots.opacity ?? 0.85);
    if (v.surfaceSwirl) {
      // the sheen of a thick sauce: soft pale crests with a shadow under each
      const blur = ids.next('sw');
      back += `<defs><filter id="${blur}" x="-50%" y="-100%" width="200%" height="300%"><feGaussianBlur stdDeviation="${n(Math.max(0.8, rx * 0.025))}"/></filter></defs><g filter="url(#${blur})">`;
      for (let i = 0; i < 6; i += 1) {
        const sx = cx + rand.range(-0.65, 0.65) * rx;
        const sy = rimY + ry * 0.1 + rand.range(-0.5, 0.55) * ry;
        const len = rx * rand.range(0.12, 0.22);
        back += `<ellipse cx="${n(sx)}" cy="${n(sy + ry * 0.07)}" rx="${n(len)}" ry="${n(ry * 0.06)}" fill="${shade(v.surface, -0.18)}" opacity="0.45"/>`;
        back += `<ellipse cx="${n(sx)}" cy="${n(sy)}" rx="${n(len)}" ry="${n(ry * 0.07)}" fill="${v.surfaceSwirl}" opacity="0.75"/>`;
      }
      back += '</g>';
    }
    if (v.gloss !== false) back += `<ellipse cx="${n(cx - rx * 0.3)}" cy="${n(rimY - ry * 0.25)}" rx="${n(rx * 0.25)}" ry="${n(ry * 0.12)}" fill="#fff" opacity="0.22"/>`;
  }
  const wall = `M${n(cx - rx)} ${n(rimY)}C${n(cx - rx)} ${n(rimY + d * 0.85)} ${n(cx - rx * (prop.fw + 0.12))} ${n(rimY + d)} ${n(cx - rx * prop.fw)} ${n(rimY + d)}L${n(cx + rx * prop.fw)} ${n(rimY + d)}C${n(cx + rx * (prop.fw + 0.12))} ${n(rimY + d)} ${n(cx + rx)} ${n(rimY + d * 0.85)} ${n(cx + rx)} ${n(rimY)}A${n(rx)} ${n(ry)} 0 0 1 ${n(cx - rx)} ${n(rimY)}Z`;
  const wallGrad = linearGradient(ids.next('bw'), [[0, shade(c, 0.25)], [0.35, c], [1, shade(c, -0.4)]], { x1: 0, y1: 0, x2: 1, y2: 0.3 });
  const wallId = wallGrad.match(/id="([^"]+)"/)[1];
  let front = `<defs>${wallGrad}</defs>`;
  if (foot > 0) front += `<path d="M${n(cx - rx * prop.fw * 0.85)} ${n(rimY + d - 1)}L${n(cx - rx * prop.fw * 0.8)} ${n(rimY + d + foot)}H${n(cx + rx * prop.fw * 0.8)}L${n(cx + rx * prop.fw * 0.85)} ${n(rimY + d - 1)}Z" fill="${shade(c, -0.3)}"/>`;
  if (kind === 'soup') {
    front = '';
  } else if (kind === 'glassbowl') {
    front += `<path d="${wall}" fill="#dcecf2" fill-opacity="0.28" stroke="#ffffff" stroke-opacity="0.7" stroke-width="1.2"/>`;
    front += `<path d="M${n(cx - rx * 0.8)} ${n(rimY + d * 0.2)}Q${n(cx - rx * 0.75)} ${n(rimY + d * 0.7)} ${n(cx - rx * 0.5)} ${n(rimY + d * 0.9)}" stroke="#fff" stroke-width="2" fill="none" opacity="0.6"/>`;
  } else {
    front += `<path d="${wall}" fill="url(#${wallId})"/>`;
    if (kind === 'steamer') {
      for (let i = 1; i < 14; i += 1) {
        const x = cx - rx + (2 * rx * i) / 14;
        front += `<path d="M${n(x)} ${n(rimY + ry * Math.sqrt(Math.max(0, 1 - ((x - cx) / rx) ** 2)))}V${n(rimY + d - 1)}" stroke="${shade(c, -0.25)}" stroke-width="0.9" opacity="0.7"/>`;
      }
    }
    if (v.band) front += `<path d="M${n(cx - rx * 0.97)} ${n(rimY + d * 0.3)}Q${n(cx)} ${n(rimY + ry + d * 0.42)} ${n(cx + rx * 0.97)} ${n(rimY + d * 0.3)}" stroke="${v.band}" stroke-width="${n(Math.max(1.5, d * 0.08))}" fill="none"/>`;
    if (v.pattern) {
      for (let i = 0; i < 5; i += 1) {
        const x = cx - rx * 0.6 + i * rx * 0.3;
        front += `<circle cx="${n(x)}" cy="${n(rimY + ry * 0.9 + d * 0.35)}" r="${n(d * 0.09)}" fill="none" stroke="${v.pattern}" stroke-width="1.2"/>`;
      }
    }
    if (kind === 'pot' || kind === 'gratin') {
      const hy = rimY + d * 0.25;
      front += `<ellipse cx="${n(cx - rx * 1.02)}" cy="${n(hy)}" rx="${n(rx * 0.1)}" ry="${n(Math.max(2, d * 0.16))}" fill="${shade(c, -0.2)}"/><ellipse cx="${n(cx + rx * 1.02)}" cy="${n(hy)}" rx="${n(rx * 0.1)}" ry="${n(Math.max(2, d * 0.16))}" fill="${shade(c, -0.35)}"/>`;
    }
  }
  front += `<path d="M${n(cx - rx)} ${n(rimY)}A${n(rx)} ${n(ry)} 0 0 0 ${n(cx + rx)} ${n(rimY)}" stroke="${v.lip ?? shade(c, 0.35)}" stroke-width="${n(Math.max(1.2, rx * 0.025))}" fill="none"/>`;
  front += `<path d="M${n(cx - rx * 0.7)} ${n(rimY + ry * 0.9)}Q${n(cx - rx * 0.85)} ${n(rimY + d * 0.5)} ${n(cx - rx * 0.6)} ${n(rimY + d * 0.85)}" stroke="#fff" stroke-width="${n(Math.max(1, rx * 0.03))}" fill="none" opacity="${kind === 'glassbowl' ? 0 : 0.25}" stroke-linecap="round"/>`;
  // Pieces in a broth sink in; a heap on rice or a salad stands on top.
  const rest = v.surface && ['bowl', 'pot', 'soup', 'stonebowl', 'donburi'].includes(kind) ? rimY + ry * 0.12 : rimY - ry * 0.1;
  // Without a broth or rice to rest on, food centred on the rim hovers over
  // the opening as if laid on a lid: let its lower edge go down behind the
  // front wall, so that it sits in the bowl.
  const sink = v.sink ?? (v.surface ? undefined : 0.95);
  const floor = sink === undefined ? undefined : rimY + ry * sink;
  return { back, front, box: { x: cx - rx * 0.92, y: m, w: rx * 1.84, h: rimY + ry * 0.55 - m }, rest, floor };
}

// A cast-iron plate on a wooden board: hamburg steak, sizzling dishes.
function skillet(W, H, v, rand, ids) {
  const m = margin(W, H);
  const rx = W * 0.49;
  const ry = Math.min(rx * 0.52, H * 0.46);
  const cx = W / 2;
  const cy = H - ry - m * 0.5;
  let back = shadow(ids, cx, cy, rx, ry);
  back += `<ellipse cx="${n(cx)}" cy="${n(cy + 3)}" rx="${n(rx)}" ry="${n(ry)}" fill="#6b4226"/><ellipse cx="${n(cx)}" cy="${n(cy)}" rx="${n(rx)}" ry="${n(ry)}" fill="#a8723f"/>`;
  back += `<ellipse cx="${n(cx)}" cy="${n(cy - ry * 0.02)}" rx="${n(rx * 0.86)}" ry="${n(ry * 0.84)}" fill="#1c1c1e"/>`;
  back += `<ellipse cx="${n(cx)}" cy="${n(cy + ry * 0.02)}" rx="${n(rx * 0.76)}" ry="${n(ry * 0.72)}" fill="#2e2e31"/>`;
  back += ellipseStroke(cx, cy - ry * 0.02, rx * 0.86, ry * 0.84, '#5a5a5e', 1);
  back += sauce(v.sauce, cx, cy + ry * 0.05, rx * 0.62, ry * 0.55, rand);
  return { back, front: '', box: { x: cx - rx * 0.8, y: m, w: rx * 1.6, h: cy + ry * 0.5 - m }, rest: cy };
}

// A wicker basket lined with paper: fried chicken, bread rolls.
function basket(W, H, v, rand, ids) {
  const m = margin(W, H);
  const rx = W * 0.49;
  const ry = Math.min(rx * 0.55, H * 0.46);
  const cx = W / 2;
  const cy = H - ry - m * 0.5;
  const pat = ids.next('wv');
  const c = v.c ?? '#b98a4a';
  let back = shadow(ids, cx, cy, rx, ry);
  back += `<defs><pattern id="${pat}" width="8" height="6" patternUnits="userSpaceOnUse"><rect width="8" height="6" fill="${c}"/><path d="M0 1.5h4M4 4.5h4" stroke="${shade(c, 0.25)}" stroke-width="2.4"/><path d="M4 0v3M0 3v3M8 3v3" stroke="${shade(c, -0.35)}" stroke-width="0.8"/></pattern></defs>`;
  back += `<ellipse cx="${n(cx)}" cy="${n(cy + 4)}" rx="${n(rx)}" ry="${n(ry)}" fill="${shade(c, -0.4)}"/><ellipse cx="${n(cx)}" cy="${n(cy)}" rx="${n(rx)}" ry="${n(ry)}" fill="url(#${pat})"/>`;
  back += `<ellipse cx="${n(cx)}" cy="${n(cy)}" rx="${n(rx * 0.82)}" ry="${n(ry * 0.78)}" fill="${shade(c, -0.3)}"/>`;
  const paper = v.paper ?? '#fbf7ee';
  back += `<path d="M${n(cx - rx * 0.95)} ${n(cy - ry * 0.2)}L${n(cx - rx * 0.3)} ${n(cy - ry * 1.05)}L${n(cx + rx * 0.9)} ${n(cy - ry * 0.6)}L${n(cx + rx * 0.7)} ${n(cy + ry * 0.8)}L${n(cx - rx * 0.6)} ${n(cy + ry * 0.75)}Z" fill="${paper}"/>`;
  if (v.check) {
    for (let i = -4; i <= 4; i += 1) back += `<path d="M${n(cx + i * rx * 0.2)} ${n(cy - ry)}l${n(rx * 0.2)} ${n(ry * 1.9)}" stroke="${v.check}" stroke-width="${n(rx * 0.06)}" opacity="0.55"/>`;
  }
  return { back, front: '', box: { x: cx - rx * 0.85, y: m, w: rx * 1.7, h: cy + ry * 0.5 - m }, rest: cy };
}

// Foil parcel opened on a plate.
function foil(W, H, v, rand, ids) {
  const base = plate(W, H, { c: v.c ?? '#fbfaf6' }, rand, ids);
  const cx = W / 2;
  const rest = base.rest;
  const rx = W * 0.36;
  const ry = Math.min(rx * 0.55, H * 0.33);
  const g = radialGradient(ids.next('fo'), [[0, '#f4f6f8'], [0.6, '#c9ced4'], [1, '#8d949c']], { cx: 0.4, cy: 0.35, r: 0.7 });
  const gid = g.match(/id="([^"]+)"/)[1];
  let back = base.back + `<defs>${g}</defs><path d="${blobPath(rand, cx, rest, rx, ry, { points: 14, wobble: 0.14 })}" fill="url(#${gid})" stroke="#7c838b" stroke-width="0.8"/>`;
  for (let i = 0; i < 10; i += 1) {
    const a = rand() * Math.PI * 2;
    back += `<path d="M${n(cx + Math.cos(a) * rx * 0.5)} ${n(rest + Math.sin(a) * ry * 0.5)}l${n(Math.cos(a) * rx * 0.4)} ${n(Math.sin(a) * ry * 0.4)}" stroke="#ffffff" stroke-width="1" opacity="0.6"/>`;
  }
  back += sauce(v.sauce, cx, rest + ry * 0.05, rx * 0.7, ry * 0.6, rand);
  return { back, front: '', box: { x: cx - rx * 0.9, y: base.box.y, w: rx * 1.8, h: rest + ry * 0.5 - base.box.y }, rest };
}

function none(W, H) {
  const m = margin(W, H);
  return { back: '', front: '', box: { x: m, y: m, w: W - 2 * m, h: H - 2 * m }, rest: H / 2 };
}

const makers = { plate, board, bowl, donburi: bowl, glassbowl: bowl, pot: bowl, gratin: bowl, steamer: bowl, stonebowl: bowl, soup: bowl, skillet, basket, foil, none };

export function drawVessel(W, H, v, rand, ids) {
  const make = makers[v.kind];
  if (!make) throw new Error(`unknown vessel ${v.kind}`);
  return make(W, H, v, rand, ids);
}
