// Food drawn as vector shapes where no emoji shows the dish well: cutlets,
// fillets, sashimi slices, shredded vegetables, rice, tofu and the like.
// Every shape is drawn in its own box (0,0)-(w,h) and returns { w, h, svg }.
import { n, shade, mix, radialGradient, linearGradient, blobPath } from './util.mjs';

function roundFill(ids, base, { light = 0.35, dark = -0.35, fx = 0.35, fy = 0.3 } = {}) {
  const id = ids.next('rf');
  const def = radialGradient(id, [[0, shade(base, light)], [0.65, base], [1, shade(base, dark)]], { cx: 0.45, cy: 0.42, r: 0.62, fx, fy });
  return { id, def };
}

function verticalFill(ids, top, bottom) {
  const id = ids.next('vf');
  return { id, def: linearGradient(id, [[0, top], [1, bottom]]) };
}

// Random dots inside an ellipse: crumbs, grains, seeds, specks.
function specks(rand, cx, cy, rx, ry, count, colors, size, opacity = 1) {
  let out = '';
  for (let i = 0; i < count; i += 1) {
    const a = rand() * Math.PI * 2;
    const d = Math.sqrt(rand());
    const x = cx + Math.cos(a) * rx * d;
    const y = cy + Math.sin(a) * ry * d;
    const s = size * rand.range(0.6, 1.3);
    out += `<ellipse cx="${n(x)}" cy="${n(y)}" rx="${n(s)}" ry="${n(s * 0.75)}" fill="${rand.pick(colors)}" opacity="${n(opacity)}"/>`;
  }
  return out;
}

function clipped(ids, d, inner) {
  const id = ids.next('cp');
  return `<defs><clipPath id="${id}"><path d="${d}"/></clipPath></defs><g clip-path="url(#${id})">${inner}</g>`;
}

function ellipsePath(cx, cy, rx, ry) {
  return `M${n(cx - rx)} ${n(cy)}A${n(rx)} ${n(ry)} 0 1 0 ${n(cx + rx)} ${n(cy)}A${n(rx)} ${n(ry)} 0 1 0 ${n(cx - rx)} ${n(cy)}Z`;
}

function roundedRectPath(x, y, w, h, r) {
  return `M${n(x + r)} ${n(y)}H${n(x + w - r)}Q${n(x + w)} ${n(y)} ${n(x + w)} ${n(y + r)}V${n(y + h - r)}Q${n(x + w)} ${n(y + h)} ${n(x + w - r)} ${n(y + h)}H${n(x + r)}Q${n(x)} ${n(y + h)} ${n(x)} ${n(y + h - r)}V${n(y + r)}Q${n(x)} ${n(y)} ${n(x + r)} ${n(y)}Z`;
}

// A fried or browned lump: karaage, croquette, meatball, inari, taro, roll.
function lump(p, rand, ids) {
  const w = p.w ?? 100;
  const h = p.h ?? 80;
  const base = p.c ?? '#c07a2c';
  const d = blobPath(rand, w / 2, h / 2, w / 2 - 2, h / 2 - 2, { points: p.points ?? 9, wobble: p.wobble ?? 0.1 });
  const fill = roundFill(ids, base, { light: p.light ?? 0.3, dark: p.dark ?? -0.4 });
  let inner = `<rect width="${w}" height="${h}" fill="url(#${fill.id})"/>`;
  if (p.crumbs !== false && p.crumbs !== undefined) {
    inner += specks(rand, w / 2, h / 2, w / 2, h / 2, p.crumbs, [shade(base, 0.35), shade(base, -0.3), shade(base, 0.15)], Math.max(w, h) * 0.025, 0.85);
  }
  if (p.spiral) {
    for (let i = 1; i <= 3; i += 1) {
      const k = i / 4;
      inner += `<path d="M${n(w * (0.5 - k * 0.45))} ${n(h * 0.55)}Q${n(w * 0.5)} ${n(h * (0.15 - k * 0.1))} ${n(w * (0.5 + k * 0.45))} ${n(h * 0.55)}" fill="none" stroke="${shade(base, -0.25)}" stroke-width="${n(w * 0.025)}" opacity="0.6"/>`;
    }
  }
  if (p.spots) inner += specks(rand, w / 2, h / 2, w * 0.4, h * 0.35, p.spots, [p.spotColor ?? shade(base, -0.45)], Math.max(w, h) * 0.05, 0.7);
  if (p.seeds) inner += specks(rand, w / 2, h * 0.4, w * 0.38, h * 0.3, p.seeds, [p.seedColor ?? '#2a2018'], Math.max(w, h) * 0.018);
  inner += `<ellipse cx="${n(w * 0.36)}" cy="${n(h * 0.3)}" rx="${n(w * 0.16)}" ry="${n(h * 0.09)}" fill="#fff" opacity="${p.gloss ?? 0.22}"/>`;
  return { w, h, svg: fill.def + clipped(ids, d, inner) };
}

// Breaded cutlet cut in slices (tonkatsu, chicken cutlet on rice): each
// slice shows its pale cut face along the top edge.
function cutlet(p, rand, ids) {
  const slices = p.slices ?? 5;
  const sw = 30;
  const gap = 2.5;
  const h = p.h ?? 64;
  const w = slices * sw + (slices - 1) * gap;
  const base = p.c ?? '#c8802c';
  const meat = p.meat ?? '#f4e8d2';
  const fill = roundFill(ids, base, { light: 0.25, dark: -0.35 });
  let out = fill.def;
  for (let i = 0; i < slices; i += 1) {
    const x = i * (sw + gap);
    const lift = Math.sin((i / Math.max(1, slices - 1)) * Math.PI) * 3;
    const y = 4 - lift + (i % 2) * 1.5;
    const bodyH = h - 8;
    const r0 = i === 0 ? 12 : 4;
    const r1 = i === slices - 1 ? 12 : 4;
    const d = `M${n(x + r0)} ${n(y)}H${n(x + sw - r1)}Q${n(x + sw)} ${n(y)} ${n(x + sw)} ${n(y + r1)}V${n(y + bodyH - r1)}Q${n(x + sw)} ${n(y + bodyH)} ${n(x + sw - r1)} ${n(y + bodyH)}H${n(x + r0)}Q${n(x)} ${n(y + bodyH)} ${n(x)} ${n(y + bodyH - r0)}V${n(y + r0)}Q${n(x)} ${n(y)} ${n(x + r0)} ${n(y)}Z`;
    let inner = `<rect x="${x}" y="0" width="${sw}" height="${h}" fill="url(#${fill.id})"/>`;
    inner += specks(rand, x + sw / 2, y + bodyH / 2, sw / 2, bodyH / 2, 26, [shade(base, 0.45), shade(base, -0.35), shade(base, 0.2)], 1.8, 0.95);
    // the cut face: meat framed by a thin band of crumb
    inner += `<rect x="${n(x + 2.5)}" y="${n(y + 3)}" width="${n(sw - 5)}" height="${n(bodyH * 0.34)}" rx="3" fill="${meat}"/>`;
    inner += `<rect x="${n(x + 2.5)}" y="${n(y + 3 + bodyH * 0.22)}" width="${n(sw - 5)}" height="${n(bodyH * 0.12)}" rx="2" fill="${shade(meat, -0.1)}"/>`;
    if (p.fat !== false) inner += `<rect x="${n(x + 2.5)}" y="${n(y + 3)}" width="${n(sw - 5)}" height="${n(bodyH * 0.07)}" rx="2" fill="#fbf8f0"/>`;
    out += clipped(ids, d, inner);
  }
  if (p.sauce) {
    out += `<path d="M4 ${n(h * 0.62)}C${n(w * 0.3)} ${n(h * 0.45)} ${n(w * 0.6)} ${n(h * 0.8)} ${n(w - 4)} ${n(h * 0.58)}" fill="none" stroke="${p.sauce}" stroke-width="${n(h * 0.14)}" stroke-linecap="round" opacity="0.9"/>`;
  }
  return { w, h, svg: out };
}

// Round patty under a glossy sauce (hamburg steak, fish patties).
function patty(p, rand, ids) {
  const w = p.w ?? 120;
  const h = p.h ?? 78;
  const base = p.c ?? '#6b3a1e';
  const body = lump({ w, h, c: base, crumbs: 0, gloss: 0.1, wobble: 0.05 }, rand, ids);
  let out = body.svg;
  if (p.sauce) {
    const sd = blobPath(rand, w * 0.5, h * 0.4, w * 0.38, h * 0.27, { points: 10, wobble: 0.14 });
    out += `<path d="${sd}" fill="${p.sauce}" opacity="0.95"/>`;
    out += `<ellipse cx="${n(w * 0.4)}" cy="${n(h * 0.32)}" rx="${n(w * 0.14)}" ry="${n(h * 0.06)}" fill="#fff" opacity="0.35"/>`;
  }
  if (p.topping) out += `<path d="${blobPath(rand, w * 0.5, h * 0.34, w * 0.2, h * 0.13)}" fill="${p.topping}"/>`;
  return { w, h, svg: out };
}

// Fish fillet or meat slice seen from above: flesh, skin edge, grill marks.
function fillet(p, rand, ids) {
  const w = p.w ?? 140;
  const h = p.h ?? 70;
  const flesh = p.c ?? '#f0a070';
  let d;
  if (p.wavy) {
    // a thin slice of meat: gently rippled long edges
    const steps = 6;
    const top = (i) => [w * (0.05 + (0.9 * i) / steps), h * (0.14 + (i % 2 ? 0.09 : 0))];
    const bottom = (i) => [w * (0.05 + (0.9 * i) / steps), h * (0.88 - (i % 2 ? 0.08 : 0))];
    d = `M${n(w * 0.05)} ${n(h * 0.14)}`;
    for (let i = 1; i <= steps; i += 1) {
      const [x, y] = top(i);
      const [px] = top(i - 1);
      d += `Q${n((px + x) / 2)} ${n(y + (i % 2 ? 0.1 : -0.1) * h)} ${n(x)} ${n(y)}`;
    }
    d += `Q${n(w)} ${n(h * 0.5)} ${n(w * 0.95)} ${n(h * 0.88)}`;
    for (let i = steps - 1; i >= 0; i -= 1) {
      const [x, y] = bottom(i);
      const [px] = bottom(i + 1);
      d += `Q${n((px + x) / 2)} ${n(y + (i % 2 ? -0.1 : 0.1) * h)} ${n(x)} ${n(y)}`;
    }
    d += `Q0 ${n(h * 0.5)} ${n(w * 0.05)} ${n(h * 0.14)}Z`;
  } else {
    // a fish fillet: thick at the head end, tapering to the tail
    d = `M${n(w * 0.03)} ${n(h * 0.5)}C${n(w * 0.03)} ${n(h * 0.08)} ${n(w * 0.45)} ${n(h * 0.02)} ${n(w * 0.8)} ${n(h * 0.2)}Q${n(w * 0.97)} ${n(h * 0.3)} ${n(w * 0.98)} ${n(h * 0.5)}Q${n(w * 0.97)} ${n(h * 0.75)} ${n(w * 0.78)} ${n(h * 0.86)}C${n(w * 0.5)} ${n(h * 0.99)} ${n(w * 0.1)} ${n(h * 0.98)} ${n(w * 0.03)} ${n(h * 0.5)}Z`;
  }
  const fill = roundFill(ids, flesh, { light: 0.25, dark: -0.25 });
  let inner = `<rect width="${w}" height="${h}" fill="url(#${fill.id})"/>`;
  if (p.stripes) {
    for (let i = 1; i <= p.stripes; i += 1) {
      const x = (w * i) / (p.stripes + 1);
      inner += `<path d="M${n(x - w * 0.05)} 0Q${n(x + w * 0.03)} ${n(h * 0.5)} ${n(x - w * 0.02)} ${h}" fill="none" stroke="${p.stripeColor ?? shade(flesh, 0.5)}" stroke-width="${n(w * 0.018)}" opacity="0.9"/>`;
    }
  }
  if (p.skin) inner += `<path d="M0 ${n(h * 0.36)}C${n(w * 0.3)} ${n(h * 0.04)} ${n(w * 0.7)} ${n(h * 0.06)} ${w} ${n(h * 0.28)}L${w} 0L0 0Z" fill="${p.skin}"/><path d="M0 ${n(h * 0.36)}C${n(w * 0.3)} ${n(h * 0.04)} ${n(w * 0.7)} ${n(h * 0.06)} ${w} ${n(h * 0.28)}" fill="none" stroke="${shade(p.skin, 0.45)}" stroke-width="${n(h * 0.035)}"/>`;
  if (p.grill) {
    for (let i = 0; i < 4; i += 1) {
      const x = w * (0.2 + i * 0.2);
      inner += `<path d="M${n(x - w * 0.08)} ${n(h * 0.1)}L${n(x + w * 0.04)} ${n(h * 0.95)}" stroke="${p.grill}" stroke-width="${n(h * 0.07)}" stroke-linecap="round" opacity="0.75"/>`;
    }
  }
  if (p.flakes) {
    for (let i = 1; i <= p.flakes; i += 1) {
      const x = (w * i) / (p.flakes + 1);
      inner += `<path d="M${n(x + w * 0.06)} ${n(h * 0.08)}Q${n(x - w * 0.06)} ${n(h * 0.5)} ${n(x + w * 0.04)} ${n(h * 0.95)}" fill="none" stroke="${shade(flesh, -0.1)}" stroke-width="${n(w * 0.01)}" opacity="0.6"/>`;
    }
  }
  if (p.crumbs) inner += specks(rand, w / 2, h / 2, w / 2, h / 2, p.crumbs, [shade(flesh, 0.3), shade(flesh, -0.25)], w * 0.012, 0.9);
  if (p.herbs) inner += specks(rand, w / 2, h / 2, w * 0.45, h * 0.4, p.herbs, ['#3d7a2a', '#5a9a34'], w * 0.015);
  if (p.glaze) inner += `<path d="${blobPath(rand, w * 0.5, h * 0.5, w * 0.42, h * 0.36)}" fill="${p.glaze}" opacity="0.55"/>`;
  if (p.fatEdge) inner += `<path d="M0 ${n(h * 0.2)}Q${n(w * 0.25)} ${n(h * 0.05)} ${n(w * 0.5)} ${n(h * 0.2)}T${w} ${n(h * 0.2)}L${w} 0L0 0Z" fill="${p.fatEdge}" opacity="0.9"/>`;
  inner += `<ellipse cx="${n(w * 0.38)}" cy="${n(h * 0.32)}" rx="${n(w * 0.2)}" ry="${n(h * 0.08)}" fill="#fff" opacity="${p.gloss ?? 0.25}"/>`;
  const edge = `<path d="${d}" fill="none" stroke="${shade(flesh, -0.3)}" stroke-width="${n(w * 0.01)}" opacity="0.6"/>`;
  return { w, h, svg: fill.def + clipped(ids, d, inner) + edge };
}

// Overlapping slices: sashimi, carpaccio, sliced chicken.
function slices(p, rand, ids) {
  const count = p.n ?? 5;
  const sw = p.sw ?? 30;
  const sh = p.sh ?? 48;
  const step = sw * (p.overlap ?? 0.62);
  const w = sw + step * (count - 1);
  const h = sh + 8;
  const colors = p.colors ?? [p.c ?? '#c8283a'];
  let out = '';
  for (let i = 0; i < count; i += 1) {
    const c = colors[i % colors.length];
    const x = i * step;
    const y = 4 + Math.sin(i * 1.7) * 3;
    const fill = verticalFill(ids, shade(c, 0.2), shade(c, -0.15));
    const d = `M${n(x + 3)} ${n(y + 6)}Q${n(x + sw / 2)} ${n(y - 4)} ${n(x + sw - 3)} ${n(y + 4)}L${n(x + sw)} ${n(y + sh - 6)}Q${n(x + sw / 2)} ${n(y + sh + 3)} ${n(x)} ${n(y + sh - 4)}Z`;
    out += fill.def + `<path d="${d}" fill="url(#${fill.id})" stroke="${shade(c, -0.3)}" stroke-width="0.8"/>`;
    if (p.lines) {
      for (let k = 1; k <= 3; k += 1) out += `<path d="M${n(x + 2)} ${n(y + sh * k / 4)}Q${n(x + sw / 2)} ${n(y + sh * k / 4 - 5)} ${n(x + sw - 2)} ${n(y + sh * k / 4 + 2)}" stroke="${p.lines}" stroke-width="1.6" fill="none" opacity="0.85"/>`;
    }
    if (p.edge) out += `<path d="${d}" fill="none" stroke="${p.edge}" stroke-width="4" opacity="0.9"/>`;
    out += `<path d="M${n(x + 6)} ${n(y + 6)}Q${n(x + sw / 2)} ${n(y + 1)} ${n(x + sw - 6)} ${n(y + 5)}" stroke="#fff" stroke-width="2" opacity="0.45" fill="none"/>`;
  }
  return { w, h, svg: out };
}

// A heap of thin strips: coleslaw, kinpira, namul, shredded cabbage, noodles.
function shreds(p, rand, ids) {
  const w = p.w ?? 120;
  const h = p.h ?? 70;
  const colors = p.colors ?? ['#f4f1e0'];
  const count = p.n ?? 70;
  const thick = p.thick ?? 2.6;
  let out = '';
  if (p.base) out += `<path d="${blobPath(rand, w / 2, h * 0.6, w * 0.46, h * 0.38)}" fill="${p.base}"/>`;
  for (let i = 0; i < count; i += 1) {
    const t = i / count;
    const a = rand() * Math.PI * 2;
    const d = Math.sqrt(rand());
    const cx = w / 2 + Math.cos(a) * w * 0.42 * d;
    const cy = h * (0.62 - 0.25 * (1 - d)) + Math.sin(a) * h * 0.3 * d;
    const len = (p.len ?? 0.28) * w * rand.range(0.6, 1.2);
    const ang = p.straight ? rand.range(-0.5, 0.5) : rand() * Math.PI;
    const dx = Math.cos(ang) * len / 2;
    const dy = Math.sin(ang) * len / 2 * 0.6;
    const c = colors[Math.floor(rand() * colors.length)];
    const bend = rand.range(-6, 6);
    out += `<path d="M${n(cx - dx)} ${n(cy - dy)}Q${n(cx + bend)} ${n(cy + bend * 0.5)} ${n(cx + dx)} ${n(cy + dy)}" stroke="${shade(c, t > 0.7 ? 0.08 : -0.08)}" stroke-width="${n(thick * rand.range(0.8, 1.2))}" stroke-linecap="round" fill="none"/>`;
  }
  if (p.seeds) out += specks(rand, w / 2, h * 0.5, w * 0.4, h * 0.3, p.seeds, [p.seedColor ?? '#f3ead0'], 1.4);
  if (p.gloss) out += `<path d="${blobPath(rand, w / 2, h * 0.55, w * 0.42, h * 0.32)}" fill="#fff" opacity="0.12"/>`;
  return { w, h, svg: out };
}

// A domed heap of small grains: rice, fried rice, mash, grated daikon, corn.
function mound(p, rand, ids) {
  const w = p.w ?? 120;
  const h = p.h ?? 64;
  const base = p.c ?? '#f7f5ee';
  const d = `M2 ${n(h * 0.78)}C${n(w * 0.05)} ${n(h * 0.2)} ${n(w * 0.3)} 2 ${n(w / 2)} 2C${n(w * 0.7)} 2 ${n(w * 0.95)} ${n(h * 0.2)} ${n(w - 2)} ${n(h * 0.78)}Q${n(w / 2)} ${n(h + 4)} 2 ${n(h * 0.78)}Z`;
  const fill = roundFill(ids, base, { light: 0.4, dark: p.dark ?? -0.18, fy: 0.2 });
  let inner = `<rect width="${w}" height="${h}" fill="url(#${fill.id})"/>`;
  const grain = p.grain ?? 2.6;
  if (grain > 0) {
    const count = Math.round((w * h) / (grain * grain * 3.2));
    for (let i = 0; i < count; i += 1) {
      const x = rand() * w;
      const y = rand() * h;
      const r = rand() * 180;
      const c = p.grainColors ? rand.pick(p.grainColors) : shade(base, rand.range(-0.12, 0.25));
      inner += `<ellipse cx="${n(x)}" cy="${n(y)}" rx="${n(grain)}" ry="${n(grain * (p.round ? 0.9 : 0.55))}" transform="rotate(${n(r)} ${n(x)} ${n(y)})" fill="${c}" stroke="${shade(base, -0.2)}" stroke-width="0.3"/>`;
    }
  }
  if (p.specks) inner += specks(rand, w / 2, h * 0.55, w * 0.45, h * 0.42, p.speckCount ?? 30, p.specks, p.speckSize ?? grain * 1.3);
  if (p.gloss) inner += `<ellipse cx="${n(w * 0.4)}" cy="${n(h * 0.28)}" rx="${n(w * 0.2)}" ry="${n(h * 0.1)}" fill="#fff" opacity="${p.gloss}"/>`;
  return { w, h, svg: fill.def + clipped(ids, d, inner) };
}

// An upright block seen from above and in front: tofu, cubes, kakuni, mochi.
function block(p, rand, ids) {
  const bw = p.bw ?? 80;
  const bd = p.bd ?? 34;
  const bh = p.bh ?? 40;
  const top = p.c ?? '#f8f6ee';
  const side = p.side ?? shade(top, -0.12);
  const w = bw + bd * 0.5;
  const h = bd * 0.55 + bh;
  const ox = bd * 0.5;
  const oy = bd * 0.55;
  const rr = p.r ?? 3;
  const topD = `M${n(ox)} 0H${n(w)}L${n(bw)} ${n(oy)}H0Z`;
  const frontD = `M0 ${n(oy)}H${n(bw)}V${n(h - rr)}Q${n(bw)} ${n(h)} ${n(bw - rr)} ${n(h)}H${n(rr)}Q0 ${n(h)} 0 ${n(h - rr)}Z`;
  const rightD = `M${n(bw)} ${n(oy)}L${n(w)} 0V${n(bh)}L${n(bw)} ${n(h)}Z`;
  const tf = verticalFill(ids, shade(top, 0.15), top);
  const ff = verticalFill(ids, side, shade(side, -0.12));
  let out = tf.def + ff.def;
  out += `<path d="${rightD}" fill="${shade(side, -0.18)}"/><path d="${frontD}" fill="url(#${ff.id})"/><path d="${topD}" fill="url(#${tf.id})"/>`;
  if (p.layers) {
    p.layers.forEach((c, i) => {
      const y = oy + ((i + 0.5) * bh) / p.layers.length;
      out += `<path d="M0 ${n(y)}Q${n(bw / 2)} ${n(y + 3)} ${n(bw)} ${n(y - 1)}L${n(w)} ${n(y - oy)}" stroke="${c}" stroke-width="${n(bh / p.layers.length / 2.2)}" fill="none"/>`;
    });
  }
  if (p.spots) out += specks(rand, bw * 0.55, oy * 0.5, bw * 0.4, oy * 0.35, p.spots, [p.spotColor ?? '#8a5a2a'], bw * 0.05, 0.8);
  if (p.specks) out += specks(rand, bw / 2, oy + bh / 2, bw * 0.45, bh * 0.4, p.specks, [shade(side, -0.35)], 0.9);
  if (p.grid) {
    for (let i = 1; i < p.grid; i += 1) out += `<path d="M${n((bw * i) / p.grid + ox * 0.5)} 0L${n((bw * i) / p.grid - ox * 0.1)} ${n(oy)}" stroke="${shade(top, -0.35)}" stroke-width="1.2"/>`;
  }
  out += `<path d="M${n(ox + 4)} 2H${n(w - 6)}" stroke="#fff" stroke-width="1.5" opacity="0.35"/>`;
  return { w, h, svg: out };
}

// Horizontal capsule: spring roll, sausage, chikuwa, tarako, kazunoko.
function capsule(p, rand, ids) {
  const w = p.w ?? 120;
  const h = p.h ?? 36;
  const c = p.c ?? '#d08a3a';
  const r = h / 2;
  const d = roundedRectPath(0, 0, w, h, r);
  const fill = linearGradient(ids.next('cg'), [[0, shade(c, 0.3)], [0.35, c], [1, shade(c, -0.4)]]);
  const fid = fill.match(/id="([^"]+)"/)[1];
  let inner = `<rect width="${w}" height="${h}" fill="url(#${fid})"/>`;
  if (p.band) inner += `<rect y="${n(h * 0.25)}" width="${w}" height="${n(h * 0.5)}" fill="${p.band}" opacity="0.9"/>`;
  if (p.ridges) for (let i = 1; i < p.ridges; i += 1) inner += `<path d="M${n((w * i) / p.ridges)} 0q-4 ${n(h / 2)} 0 ${h}" stroke="${shade(c, -0.3)}" stroke-width="${n(w * 0.015)}" fill="none"/>`;
  if (p.speckle) inner += specks(rand, w / 2, h / 2, w / 2, h / 2, Math.round(w * 0.8), [shade(c, 0.35), shade(c, -0.2)], h * 0.05);
  if (p.inside) inner += `<rect x="${n(w * 0.08)}" y="${n(h * 0.3)}" width="${n(w * 0.84)}" height="${n(h * 0.4)}" fill="${p.inside}" opacity="0.55"/>`;
  if (p.ends) inner += `<ellipse cx="${n(w - r * 0.5)}" cy="${n(r)}" rx="${n(r * 0.45)}" ry="${n(r * 0.85)}" fill="${p.ends}"/>`;
  if (p.hole) inner += `<ellipse cx="${n(w - r * 0.55)}" cy="${n(r)}" rx="${n(r * 0.48)}" ry="${n(r * 0.9)}" fill="${shade(p.hole, 0.2)}"/><ellipse cx="${n(w - r * 0.5)}" cy="${n(r)}" rx="${n(r * 0.25)}" ry="${n(r * 0.5)}" fill="${shade(p.hole, -0.5)}"/>`;
  inner += `<rect x="${n(r * 0.6)}" y="${n(h * 0.16)}" width="${n(w - r * 1.6)}" height="${n(h * 0.12)}" rx="${n(h * 0.06)}" fill="#fff" opacity="0.3"/>`;
  return { w, h, svg: `<defs>${fill}</defs>` + clipped(ids, d, inner) };
}

// A short round piece seen from above: scallop, daikon round, lotus slice.
function disc(p, rand, ids) {
  const w = p.w ?? 90;
  const ry = w * (p.tilt ?? 0.42) / 2;
  const depth = p.depth ?? w * 0.22;
  const h = ry * 2 + depth;
  const top = p.c ?? '#f4ead8';
  const side = p.side ?? shade(top, -0.15);
  const sideFill = linearGradient(ids.next('dg'), [[0, shade(side, 0.1)], [0.5, side], [1, shade(side, -0.3)]], { x1: 0, y1: 0, x2: 1, y2: 0 });
  const sid = sideFill.match(/id="([^"]+)"/)[1];
  const tf = roundFill(ids, top, { light: 0.2, dark: -0.12 });
  let out = `<defs>${sideFill}</defs>${tf.def}`;
  out += `<path d="M0 ${n(ry)}V${n(ry + depth)}A${n(w / 2)} ${n(ry)} 0 0 0 ${w} ${n(ry + depth)}V${n(ry)}Z" fill="url(#${sid})"/>`;
  out += `<ellipse cx="${n(w / 2)}" cy="${n(ry)}" rx="${n(w / 2)}" ry="${n(ry)}" fill="url(#${tf.id})"/>`;
  if (p.rim) out += `<ellipse cx="${n(w / 2)}" cy="${n(ry)}" rx="${n(w / 2 - 1)}" ry="${n(ry - 1)}" fill="none" stroke="${p.rim}" stroke-width="${n(w * 0.06)}"/>`;
  if (p.holes) {
    for (let i = 0; i < p.holes; i += 1) {
      const a = (i / p.holes) * Math.PI * 2;
      out += `<ellipse cx="${n(w / 2 + Math.cos(a) * w * 0.28)}" cy="${n(ry + Math.sin(a) * ry * 0.56)}" rx="${n(w * 0.075)}" ry="${n(ry * 0.17)}" fill="${shade(top, -0.45)}"/>`;
    }
    out += `<ellipse cx="${n(w / 2)}" cy="${n(ry)}" rx="${n(w * 0.06)}" ry="${n(ry * 0.14)}" fill="${shade(top, -0.45)}"/>`;
  }
  if (p.topping) out += `<ellipse cx="${n(w / 2)}" cy="${n(ry * 0.9)}" rx="${n(w * 0.3)}" ry="${n(ry * 0.5)}" fill="${p.topping}"/>`;
  if (p.sear) out += `<ellipse cx="${n(w / 2)}" cy="${n(ry)}" rx="${n(w * 0.38)}" ry="${n(ry * 0.7)}" fill="${p.sear}" opacity="0.55"/>`;
  if (p.cross) out += `<path d="M${n(w * 0.3)} ${n(ry * 0.6)}L${n(w * 0.7)} ${n(ry * 1.4)}M${n(w * 0.7)} ${n(ry * 0.6)}L${n(w * 0.3)} ${n(ry * 1.4)}" stroke="${shade(top, -0.25)}" stroke-width="1.5"/>`;
  out += `<ellipse cx="${n(w * 0.38)}" cy="${n(ry * 0.7)}" rx="${n(w * 0.15)}" ry="${n(ry * 0.22)}" fill="#fff" opacity="0.3"/>`;
  return { w, h, svg: out };
}

// A wedge with skin: pumpkin, sweet potato chunks, bamboo shoot.
function wedge(p, rand, ids) {
  const w = p.w ?? 90;
  const h = p.h ?? 60;
  const flesh = p.c ?? '#f0a030';
  const skin = p.skin ?? '#3c5a2a';
  const d = `M4 ${n(h * 0.75)}Q${n(w * 0.1)} ${n(h * 0.1)} ${n(w * 0.55)} 4Q${n(w * 0.95)} ${n(h * 0.05)} ${n(w - 3)} ${n(h * 0.55)}Q${n(w * 0.6)} ${n(h - 2)} 4 ${n(h * 0.75)}Z`;
  const fill = roundFill(ids, flesh, { light: 0.3, dark: -0.25 });
  let inner = `<rect width="${w}" height="${h}" fill="url(#${fill.id})"/>`;
  inner += `<path d="M0 ${n(h * 0.6)}Q${n(w * 0.55)} ${n(h * 0.86)} ${w} ${n(h * 0.4)}L${w} ${h}L0 ${h}Z" fill="${skin}"/>`;
  inner += `<path d="M0 ${n(h * 0.6)}Q${n(w * 0.55)} ${n(h * 0.86)} ${w} ${n(h * 0.4)}" fill="none" stroke="${shade(skin, 0.3)}" stroke-width="${n(h * 0.04)}"/>`;
  if (p.comb) for (let i = 1; i < 6; i += 1) inner += `<path d="M${n((w * i) / 6)} ${n(h * 0.15)}L${n((w * i) / 6 + 4)} ${n(h * 0.75)}" stroke="${shade(flesh, -0.2)}" stroke-width="1.2"/>`;
  if (p.seeds) inner += specks(rand, w / 2, h * 0.4, w * 0.35, h * 0.25, p.seeds, ['#1a1410'], 1.2);
  inner += `<ellipse cx="${n(w * 0.45)}" cy="${n(h * 0.3)}" rx="${n(w * 0.2)}" ry="${n(h * 0.1)}" fill="#fff" opacity="${p.gloss ?? 0.3}"/>`;
  return { w, h, svg: fill.def + clipped(ids, d, inner) };
}

// A row of half-moon slices: pickled daikon and similar.
function halfmoons(p, rand, ids) {
  const count = p.n ?? 5;
  const r = 26;
  const step = r * 0.95;
  const w = r * 2 + step * (count - 1);
  const h = r + 10;
  const c = p.c ?? '#f3d23a';
  let out = '';
  for (let i = 0; i < count; i += 1) {
    const cx = r + i * step;
    const y = 6 + (i % 2) * 3;
    out += `<path d="M${n(cx - r)} ${n(y + r)}A${r} ${r} 0 0 1 ${n(cx + r)} ${n(y + r)}Z" fill="${c}" stroke="${shade(c, -0.25)}" stroke-width="1.2"/>`;
    out += `<path d="M${n(cx - r * 0.7)} ${n(y + r - 2)}A${n(r * 0.7)} ${n(r * 0.7)} 0 0 1 ${n(cx + r * 0.7)} ${n(y + r - 2)}" fill="none" stroke="${shade(c, 0.35)}" stroke-width="1.4"/>`;
    out += `<path d="M${n(cx - r)} ${n(y + r)}H${n(cx + r)}" stroke="${shade(c, -0.3)}" stroke-width="3"/>`;
  }
  return { w, h, svg: out };
}

// A cluster of soft round bits: scrambled egg, tartar sauce, minced meat, roe.
function bits(p, rand, ids) {
  const w = p.w ?? 100;
  const h = p.h ?? 60;
  const colors = p.colors ?? [p.c ?? '#f6d24a'];
  const count = p.n ?? 14;
  const size = p.size ?? 0.16;
  let out = '';
  for (let i = 0; i < count; i += 1) {
    const a = rand() * Math.PI * 2;
    const d = Math.sqrt(rand());
    const x = w / 2 + Math.cos(a) * w * 0.36 * d;
    const y = h / 2 + Math.sin(a) * h * 0.3 * d;
    const r = Math.min(w, h) * size * rand.range(0.7, 1.3);
    const c = colors[i % colors.length];
    const f = roundFill(ids, c, { light: 0.4, dark: -0.25 });
    out += f.def + `<path d="${blobPath(rand, x, y, r, r * 0.85, { points: 7, wobble: p.round ? 0.04 : 0.18 })}" fill="url(#${f.id})"/>`;
  }
  return { w, h, svg: out };
}

// A leaf as a liner or garnish: shiso, lettuce, bamboo leaf.
function leaf(p, rand, ids) {
  const w = p.w ?? 120;
  const h = p.h ?? 60;
  const c = p.c ?? '#3f8a2e';
  const f = linearGradient(ids.next('lg'), [[0, shade(c, 0.25)], [1, shade(c, -0.2)]]);
  const fid = f.match(/id="([^"]+)"/)[1];
  const serr = p.serrated ?? true;
  let top = `M2 ${n(h / 2)}`;
  const steps = 10;
  for (let i = 1; i <= steps; i += 1) {
    const x = (w * i) / steps;
    const bulge = Math.sin((i / steps) * Math.PI) * h * 0.48;
    top += serr ? `L${n(x - w / steps / 2)} ${n(h / 2 - bulge - 3)}L${n(x)} ${n(h / 2 - bulge)}` : `L${n(x)} ${n(h / 2 - bulge)}`;
  }
  let bottom = '';
  for (let i = steps - 1; i >= 0; i -= 1) {
    const x = (w * i) / steps;
    const bulge = Math.sin((i / steps) * Math.PI) * h * 0.48;
    bottom += serr ? `L${n(x + w / steps / 2)} ${n(h / 2 + bulge + 3)}L${n(x)} ${n(h / 2 + bulge)}` : `L${n(x)} ${n(h / 2 + bulge)}`;
  }
  let out = `<defs>${f}</defs><path d="${top}${bottom}Z" fill="url(#${fid})"/>`;
  out += `<path d="M2 ${n(h / 2)}Q${n(w / 2)} ${n(h / 2 - 3)} ${n(w - 2)} ${n(h / 2)}" stroke="${shade(c, 0.35)}" stroke-width="1.5" fill="none"/>`;
  for (let i = 1; i < 6; i += 1) {
    const x = (w * i) / 6;
    out += `<path d="M${n(x)} ${n(h / 2)}l${n(w * 0.08)} ${n(-h * 0.3)}M${n(x)} ${n(h / 2)}l${n(w * 0.08)} ${n(h * 0.3)}" stroke="${shade(c, 0.25)}" stroke-width="0.9"/>`;
  }
  return { w, h, svg: out };
}

// An opened clam seen from above: a ribbed half shell holding its meat.
function clam(p, rand, ids) {
  const w = p.w ?? 80;
  const h = p.h ?? 56;
  const c = p.c ?? '#c8b090';
  const fill = roundFill(ids, c, { light: 0.25, dark: -0.35 });
  const d = `M${n(w * 0.5)} ${n(h * 0.04)}C${n(w * 0.98)} ${n(h * 0.02)} ${n(w * 1.02)} ${n(h * 0.9)} ${n(w * 0.5)} ${n(h * 0.97)}C${n(-w * 0.02)} ${n(h * 0.9)} ${n(w * 0.02)} ${n(h * 0.02)} ${n(w * 0.5)} ${n(h * 0.04)}Z`;
  let inner = `<rect width="${w}" height="${h}" fill="url(#${fill.id})"/>`;
  for (let i = 0; i < 7; i += 1) {
    const r = 0.2 + i * 0.12;
    inner += `<ellipse cx="${n(w * 0.5)}" cy="${n(h * 0.08)}" rx="${n(w * r)}" ry="${n(h * r * 1.1)}" fill="none" stroke="${shade(c, i % 2 ? -0.3 : 0.2)}" stroke-width="${n(w * 0.03)}" opacity="0.6"/>`;
  }
  inner += `<ellipse cx="${n(w * 0.5)}" cy="${n(h * 0.55)}" rx="${n(w * 0.36)}" ry="${n(h * 0.32)}" fill="${p.inner ?? '#f2d2b0'}"/>`;
  inner += `<ellipse cx="${n(w * 0.5)}" cy="${n(h * 0.62)}" rx="${n(w * 0.2)}" ry="${n(h * 0.15)}" fill="${shade(p.inner ?? '#f2d2b0', -0.15)}"/>`;
  inner += `<ellipse cx="${n(w * 0.42)}" cy="${n(h * 0.45)}" rx="${n(w * 0.1)}" ry="${n(h * 0.05)}" fill="#fff" opacity="0.45"/>`;
  return { w, h, svg: fill.def + clipped(ids, d, inner) + `<path d="${d}" fill="none" stroke="${shade(c, -0.45)}" stroke-width="${n(w * 0.03)}"/>` };
}

// A ribbed fan: madeleines and scallop shells.
function shell(p, rand, ids) {
  const w = p.w ?? 80;
  const h = p.h ?? 64;
  const c = p.c ?? '#d8c2a0';
  const d = `M${n(w / 2)} ${h}L${n(w * 0.06)} ${n(h * 0.45)}Q${n(w * 0.1)} 2 ${n(w / 2)} 2Q${n(w * 0.9)} 2 ${n(w * 0.94)} ${n(h * 0.45)}Z`;
  const fill = roundFill(ids, c, { light: 0.3, dark: -0.3 });
  let inner = `<rect width="${w}" height="${h}" fill="url(#${fill.id})"/>`;
  for (let i = 0; i <= 8; i += 1) {
    const x = w * 0.06 + (w * 0.88 * i) / 8;
    inner += `<path d="M${n(w / 2)} ${h}L${n(x)} 0" stroke="${shade(c, -0.25)}" stroke-width="${n(w * 0.02)}"/>`;
  }
  if (p.inner) inner += `<ellipse cx="${n(w / 2)}" cy="${n(h * 0.42)}" rx="${n(w * 0.3)}" ry="${n(h * 0.22)}" fill="${p.inner}"/>`;
  inner += `<ellipse cx="${n(w * 0.4)}" cy="${n(h * 0.25)}" rx="${n(w * 0.18)}" ry="${n(h * 0.08)}" fill="#fff" opacity="0.3"/>`;
  return { w, h, svg: fill.def + clipped(ids, d, inner) };
}

// A madeleine: an elongated scallop shell with rounded, scalloped top edge
// narrowing to a small base, ridges curving out from the base and browned
// edges; `hump` shows the other side, smooth with its risen bump.
function madeleine(p, rand, ids) {
  const w = p.w ?? 66;
  const h = p.h ?? 86;
  const c = p.c ?? '#e4a64a';
  const bx = w / 2;
  const by = h * 0.97;
  const lobes = 9;
  const arc = (t) => {
    const a = Math.PI * (1 - t);
    return [bx + Math.cos(a) * w * 0.47, h * 0.5 - Math.sin(a) * h * 0.47];
  };
  let d = `M${n(bx - w * 0.1)} ${n(by)}C${n(w * 0.12)} ${n(h * 0.86)} ${n(w * 0.02)} ${n(h * 0.66)} ${n(arc(0)[0])} ${n(arc(0)[1])}`;
  for (let i = 1; i <= lobes; i += 1) {
    const [x, y] = arc(i / lobes);
    const [mx, my] = arc((i - 0.5) / lobes);
    // each lobe bulges a little outwards from the centre of the shell
    const ox = (mx - bx) * 0.035;
    const oy = (my - h * 0.5) * 0.035;
    d += `Q${n(mx + ox)} ${n(my + oy)} ${n(x)} ${n(y)}`;
  }
  d += `C${n(w * 0.98)} ${n(h * 0.66)} ${n(w * 0.88)} ${n(h * 0.86)} ${n(bx + w * 0.1)} ${n(by)}Q${n(bx)} ${n(h)} ${n(bx - w * 0.1)} ${n(by)}Z`;
  const fillId = ids.next('md');
  const fill = radialGradient(fillId, [[0, shade(c, 0.3)], [0.5, c], [0.8, shade(c, -0.25)], [1, shade(c, -0.5)]], { cx: 0.5, cy: p.hump ? 0.45 : 0.55, r: 0.58 });
  let inner = `<defs>${fill}</defs><rect width="${w}" height="${h}" fill="url(#${fillId})"/>`;
  if (p.hump) {
    inner += `<ellipse cx="${n(bx)}" cy="${n(h * 0.46)}" rx="${n(w * 0.2)}" ry="${n(h * 0.24)}" fill="${shade(c, 0.3)}" opacity="0.55"/>`;
    inner += `<path d="M${n(bx - w * 0.14)} ${n(h * 0.3)}Q${n(bx)} ${n(h * 0.2)} ${n(bx + w * 0.14)} ${n(h * 0.3)}" stroke="${shade(c, -0.3)}" stroke-width="${n(w * 0.02)}" fill="none" opacity="0.6"/>`;
  } else {
    for (let i = 0; i <= lobes; i += 1) {
      const [x, y] = arc(i / lobes);
      const t = i / lobes - 0.5;
      const qx = bx + (x - bx) * 0.45 + t * w * 0.12;
      const qy = by - (by - y) * 0.55;
      const ridge = `M${n(bx + t * w * 0.06)} ${n(by - h * 0.06)}Q${n(qx)} ${n(qy)} ${n(x)} ${n(y + h * 0.03)}`;
      inner += `<path d="${ridge}" stroke="${shade(c, -0.3)}" stroke-width="${n(w * 0.018)}" fill="none" opacity="0.55"/>`;
      inner += `<path d="${ridge}" stroke="${shade(c, 0.4)}" stroke-width="${n(w * 0.02)}" fill="none" opacity="0.45" transform="translate(${n(w * 0.022)} 0)"/>`;
    }
  }
  inner += `<ellipse cx="${n(w * 0.4)}" cy="${n(h * 0.3)}" rx="${n(w * 0.16)}" ry="${n(h * 0.07)}" fill="#fff" opacity="0.28"/>`;
  const rim = `<path d="${d}" fill="none" stroke="${shade(c, -0.45)}" stroke-width="${n(w * 0.025)}" opacity="0.8"/>`;
  return { w, h, svg: clipped(ids, d, inner) + rim };
}

// A bamboo shoot tip cut lengthwise into a wedge: pointed top, the comb of
// stacked inner layers arching up its length, the firmer base below.
function bamboo(p, rand, ids) {
  const w = p.w ?? 60;
  const h = p.h ?? 100;
  const c = p.c ?? '#e6c978';
  const d = `M${n(w * 0.46)} 2C${n(w * 0.62)} ${n(h * 0.2)} ${n(w * 0.98)} ${n(h * 0.55)} ${n(w * 0.96)} ${n(h * 0.8)}Q${n(w * 0.92)} ${n(h * 0.98)} ${n(w * 0.5)} ${n(h * 0.98)}Q${n(w * 0.06)} ${n(h * 0.98)} ${n(w * 0.04)} ${n(h * 0.78)}C${n(w * 0.03)} ${n(h * 0.52)} ${n(w * 0.3)} ${n(h * 0.2)} ${n(w * 0.46)} 2Z`;
  const fillId = ids.next('bb');
  const fill = linearGradient(fillId, [[0, shade(c, -0.12)], [0.35, shade(c, 0.18)], [0.75, c], [1, shade(c, -0.28)]], { x1: 0, y1: 0, x2: 1, y2: 0 });
  let inner = `<defs>${fill}</defs><rect width="${w}" height="${h}" fill="url(#${fillId})"/>`;
  // the base: denser, paler flesh
  inner += `<path d="M0 ${n(h * 0.74)}Q${n(w / 2)} ${n(h * 0.66)} ${w} ${n(h * 0.74)}V${h}H0Z" fill="${shade(c, 0.22)}" opacity="0.85"/>`;
  const layers = p.layers ?? 7;
  for (let i = 0; i < layers; i += 1) {
    const y = h * (0.14 + (0.58 * i) / layers);
    const spread = w * (0.12 + 0.36 * (i / layers));
    const arch = `M${n(w * 0.48 - spread)} ${n(y + h * 0.12)}Q${n(w * 0.48)} ${n(y - h * 0.06)} ${n(w * 0.48 + spread)} ${n(y + h * 0.12)}`;
    inner += `<path d="${arch}" stroke="${shade(c, -0.3)}" stroke-width="${n(w * 0.035)}" fill="none" opacity="0.7"/>`;
    inner += `<path d="${arch}" stroke="${shade(c, 0.4)}" stroke-width="${n(w * 0.02)}" fill="none" opacity="0.6" transform="translate(0 ${n(h * 0.018)})"/>`;
  }
  inner += `<path d="M${n(w * 0.47)} ${n(h * 0.08)}Q${n(w * 0.5)} ${n(h * 0.45)} ${n(w * 0.49)} ${n(h * 0.72)}" stroke="${shade(c, -0.22)}" stroke-width="${n(w * 0.03)}" fill="none" opacity="0.6"/>`;
  if (p.soy) inner += `<rect width="${w}" height="${h}" fill="${p.soy}" opacity="0.22"/>`;
  inner += `<ellipse cx="${n(w * 0.36)}" cy="${n(h * 0.42)}" rx="${n(w * 0.08)}" ry="${n(h * 0.16)}" fill="#fff" opacity="0.3"/>`;
  const rim = `<path d="${d}" fill="none" stroke="${shade(c, -0.4)}" stroke-width="${n(w * 0.03)}" opacity="0.8"/>`;
  return { w, h, svg: clipped(ids, d, inner) + rim };
}

// Dried bonito shavings: thin curled flakes, pink-brown with pale edges.
function bonito(p, rand, ids) {
  const w = p.w ?? 100;
  const h = p.h ?? 50;
  const colors = p.colors ?? ['#d9a182', '#c98b6c', '#e8bc9c', '#b97a5e', '#efcdb0'];
  const count = p.n ?? 30;
  let out = '';
  for (let i = 0; i < count; i += 1) {
    const a = rand() * Math.PI * 2;
    const r = Math.sqrt(rand());
    const x = w / 2 + Math.cos(a) * w * 0.42 * r;
    const y = h / 2 + Math.sin(a) * h * 0.36 * r;
    const s = (p.size ?? 0.16) * w * rand.range(0.6, 1.2);
    const rot = rand() * 360;
    const c = rand.pick(colors);
    // a curled flake: a crescent with one wavy edge
    const flake = `M${n(-s / 2)} 0Q${n(-s / 4)} ${n(-s * 0.5)} ${n(s * 0.1)} ${n(-s * 0.35)}Q${n(s * 0.45)} ${n(-s * 0.25)} ${n(s / 2)} ${n(s * 0.05)}Q${n(s * 0.2)} ${n(-s * 0.05)} 0 ${n(s * 0.08)}Q${n(-s * 0.25)} ${n(-s * 0.12)} ${n(-s / 2)} 0Z`;
    out += `<g transform="translate(${n(x)} ${n(y)}) rotate(${n(rot)})"><path d="${flake}" fill="${c}" stroke="${shade(c, -0.3)}" stroke-width="0.5"/><path d="M${n(-s * 0.3)} ${n(-s * 0.2)}Q${n(s * 0.1)} ${n(-s * 0.4)} ${n(s * 0.38)} ${n(-s * 0.08)}" stroke="${shade(c, 0.4)}" stroke-width="${n(Math.max(0.6, s * 0.06))}" fill="none"/></g>`;
  }
  return { w, h, svg: out };
}

// Diced tomato: glossy red chunks, some showing their pale seeded flesh.
function tomatoes(p, rand, ids) {
  const w = p.w ?? 100;
  const h = p.h ?? 60;
  const count = p.n ?? 8;
  const c = p.c ?? '#d8321e';
  let out = '';
  for (let i = 0; i < count; i += 1) {
    const a = rand() * Math.PI * 2;
    const r = Math.sqrt(rand());
    const x = w / 2 + Math.cos(a) * w * 0.4 * r;
    const y = h / 2 + Math.sin(a) * h * 0.34 * r;
    const s = (p.size ?? 0.14) * w * rand.range(0.75, 1.25);
    const f = roundFill(ids, c, { light: 0.3, dark: -0.35 });
    // an angular chunk: a rough quadrilateral with softened corners
    const turn = rand() * Math.PI;
    const corners = [0, 1, 2, 3].map((k) => {
      const ang = turn + (k * Math.PI) / 2 + rand.range(-0.3, 0.3);
      const r = s * rand.range(0.85, 1.15);
      return `${n(x + Math.cos(ang) * r)} ${n(y + Math.sin(ang) * r * 0.8)}`;
    });
    out += f.def + `<path d="M${corners.join('L')}Z" fill="url(#${f.id})" stroke="url(#${f.id})" stroke-width="${n(s * 0.35)}" stroke-linejoin="round"/>`;
    if (i % 2 === 0) {
      out += `<path d="${blobPath(rand, x + s * 0.1, y + s * 0.05, s * 0.6, s * 0.42, { points: 6, wobble: 0.2 })}" fill="${shade(c, 0.38)}" opacity="0.9"/>`;
      out += specks(rand, x + s * 0.1, y + s * 0.05, s * 0.38, s * 0.26, 4, ['#f3d77a'], Math.max(0.7, s * 0.1));
    }
    out += `<ellipse cx="${n(x - s * 0.35)}" cy="${n(y - s * 0.35)}" rx="${n(s * 0.25)}" ry="${n(s * 0.12)}" fill="#fff" opacity="0.45"/>`;
  }
  return { w, h, svg: out };
}

// A bone-in chunk of simmered fish in a three-quarter view: glazed top,
// the cut face showing its layered flesh, dark skin along the back.
function fishchunk(p, rand, ids) {
  const w = p.w ?? 100;
  const h = p.h ?? 80;
  const top = p.c ?? '#8a4a22';
  const face = p.face ?? shade(top, 0.12);
  const skin = p.skin ?? '#2e2e36';
  const topD = `M${n(w * 0.08)} ${n(h * 0.3)}Q${n(w * 0.2)} ${n(h * 0.04)} ${n(w * 0.55)} ${n(h * 0.05)}Q${n(w * 0.92)} ${n(h * 0.06)} ${n(w * 0.96)} ${n(h * 0.32)}Q${n(w * 0.9)} ${n(h * 0.5)} ${n(w * 0.5)} ${n(h * 0.52)}Q${n(w * 0.12)} ${n(h * 0.5)} ${n(w * 0.08)} ${n(h * 0.3)}Z`;
  const bodyD = `M${n(w * 0.08)} ${n(h * 0.3)}Q${n(w * 0.04)} ${n(h * 0.7)} ${n(w * 0.14)} ${n(h * 0.86)}Q${n(w * 0.5)} ${n(h * 0.99)} ${n(w * 0.86)} ${n(h * 0.88)}Q${n(w * 0.98)} ${n(h * 0.7)} ${n(w * 0.96)} ${n(h * 0.32)}Z`;
  const ff = verticalFill(ids, face, shade(face, -0.35));
  let out = ff.def + `<path d="${bodyD}" fill="url(#${ff.id})"/>`;
  let layers = '';
  for (let i = 1; i <= 4; i += 1) {
    const x = w * (0.12 + i * 0.17);
    layers += `<path d="M${n(x)} ${n(h * 0.5)}Q${n(x - w * 0.08)} ${n(h * 0.7)} ${n(x + w * 0.02)} ${n(h * 0.92)}" stroke="${shade(face, -0.3)}" stroke-width="${n(w * 0.018)}" fill="none" opacity="0.7"/>`;
  }
  out += clipped(ids, bodyD, layers + `<path d="M${n(w * 0.86)} ${n(h * 0.2)}Q${n(w * 1.02)} ${n(h * 0.6)} ${n(w * 0.8)} ${n(h * 0.95)}L${w} ${h}V0Z" fill="${skin}"/><path d="M${n(w * 0.86)} ${n(h * 0.2)}Q${n(w * 1.02)} ${n(h * 0.6)} ${n(w * 0.8)} ${n(h * 0.95)}" stroke="${shade(skin, 0.5)}" stroke-width="${n(w * 0.02)}" fill="none"/>`);
  const tf = roundFill(ids, top, { light: 0.2, dark: -0.3 });
  out += tf.def + `<path d="${topD}" fill="url(#${tf.id})"/>`;
  out += `<path d="M${n(w * 0.5)} ${n(h * 0.1)}Q${n(w * 0.48)} ${n(h * 0.3)} ${n(w * 0.52)} ${n(h * 0.48)}" stroke="${shade(top, -0.35)}" stroke-width="${n(w * 0.02)}" fill="none" opacity="0.7"/>`;
  if (p.bone) out += `<ellipse cx="${n(w * 0.5)}" cy="${n(h * 0.28)}" rx="${n(w * 0.05)}" ry="${n(h * 0.035)}" fill="${p.bone}"/>`;
  out += `<ellipse cx="${n(w * 0.36)}" cy="${n(h * 0.18)}" rx="${n(w * 0.18)}" ry="${n(h * 0.05)}" fill="#fff" opacity="${p.gloss ?? 0.4}"/>`;
  out += `<path d="M${n(w * 0.12)} ${n(h * 0.62)}Q${n(w * 0.16)} ${n(h * 0.8)} ${n(w * 0.3)} ${n(h * 0.86)}" stroke="#fff" stroke-width="${n(w * 0.015)}" fill="none" opacity="0.3"/>`;
  return { w, h, svg: out };
}

// Cross-section of a roll: ring of coating around a core (roll cutlet,
// beef-wrapped vegetables, lotus sandwiches).
function rings(p, rand, ids) {
  const count = p.n ?? 3;
  const r = 26;
  const w = r * 2 * count - (count - 1) * 6;
  const h = r * 2;
  let out = '';
  for (let i = 0; i < count; i += 1) {
    const cx = r + i * (r * 2 - 6);
    const cy = r;
    const outer = roundFill(ids, p.outer ?? '#c47a2a', { light: 0.25, dark: -0.3 });
    out += outer.def + `<circle cx="${n(cx)}" cy="${n(cy)}" r="${r}" fill="url(#${outer.id})"/>`;
    out += specks(rand, cx, cy, r * 0.95, r * 0.95, p.crumbs ?? 0, [shade(p.outer ?? '#c47a2a', 0.35)], 1.3);
    out += `<circle cx="${n(cx)}" cy="${n(cy)}" r="${n(r * 0.72)}" fill="${p.middle ?? '#f4ecdc'}"/>`;
    (p.cores ?? ['#5a9a3a']).forEach((c, k, all) => {
      const a = (k / all.length) * Math.PI * 2;
      const off = all.length > 1 ? r * 0.22 : 0;
      out += `<circle cx="${n(cx + Math.cos(a) * off)}" cy="${n(cy + Math.sin(a) * off)}" r="${n(r * (all.length > 1 ? 0.2 : 0.32))}" fill="${c}"/>`;
    });
  }
  return { w, h, svg: out };
}

// Half-round fish cake on its board.
function kamaboko(p, rand, ids) {
  const w = 150;
  const h = 76;
  const pink = p.c ?? '#f08aa0';
  let out = '';
  out += `<path d="M4 ${h - 8}H${w - 4}L${w - 10} ${h}H10Z" fill="#c9a56a"/><rect x="4" y="${h - 14}" width="${w - 8}" height="7" fill="#e2c48e"/>`;
  const slices = p.slices ?? 3;
  const sw = (w - 24) / (slices + 1.5);
  const f = linearGradient(ids.next('kg'), [[0, '#ffffff'], [1, '#ece7dc']]);
  const fid = f.match(/id="([^"]+)"/)[1];
  out += `<defs>${f}</defs>`;
  const loafX = 12 + sw * slices * 0.9;
  const loafW = w - 12 - loafX + 6;
  out += `<path d="M${n(loafX)} ${h - 14}V${n(h * 0.45)}Q${n(loafX + loafW / 2)} 2 ${n(loafX + loafW)} ${n(h * 0.45)}V${h - 14}Z" fill="url(#${fid})"/>`;
  out += `<path d="M${n(loafX)} ${n(h * 0.45)}Q${n(loafX + loafW / 2)} 2 ${n(loafX + loafW)} ${n(h * 0.45)}" stroke="${pink}" stroke-width="7" fill="none"/>`;
  for (let i = slices - 1; i >= 0; i -= 1) {
    const x = 12 + i * sw * 0.9;
    const top = h * 0.28 + i * 3;
    out += `<path d="M${n(x)} ${h - 14}V${n(top + 10)}Q${n(x + sw * 0.9)} ${n(top - 12)} ${n(x + sw * 1.6)} ${n(top + 8)}V${h - 14}Z" fill="${mix('#ffffff', '#f2ede4', i / slices)}" stroke="#ddd5c8" stroke-width="0.8"/>`;
    out += `<path d="M${n(x)} ${n(top + 10)}Q${n(x + sw * 0.9)} ${n(top - 12)} ${n(x + sw * 1.6)} ${n(top + 8)}" stroke="${pink}" stroke-width="5" fill="none"/>`;
  }
  return { w, h, svg: out };
}

// Omelette rice: a glossy yellow dome with a line of ketchup.
function omelette(p, rand, ids) {
  const w = 150;
  const h = 70;
  const f = roundFill(ids, p.c ?? '#f7c52a', { light: 0.45, dark: -0.2, fy: 0.2 });
  let out = f.def + `<path d="M6 ${h - 12}C6 10 ${w - 6} 10 ${w - 6} ${h - 12}Q${w / 2} ${h + 2} 6 ${h - 12}Z" fill="url(#${f.id})"/>`;
  out += `<path d="M${w * 0.22} ${h * 0.42}q10 -12 18 0t18 0t18 0t18 0t18 0" stroke="${p.sauce ?? '#c8201c'}" stroke-width="6" fill="none" stroke-linecap="round" stroke-linejoin="round"/>`;
  out += `<ellipse cx="${w * 0.35}" cy="${h * 0.3}" rx="${w * 0.14}" ry="${h * 0.07}" fill="#fff" opacity="0.4"/>`;
  return { w, h, svg: out };
}

// A sandwich half seen from the side: bread, filling, bread.
function sandwich(p, rand, ids) {
  const w = 110;
  const h = 84;
  const bread = p.bread ?? '#f6ead2';
  const crust = p.crust ?? '#c8904a';
  const fillings = p.fillings ?? ['#8a4a22'];
  let out = '';
  const slab = (y, th) => `<rect x="4" y="${y}" width="${w - 8}" height="${th}" rx="4" fill="${bread}" stroke="${crust}" stroke-width="3"/>`;
  out += slab(h - 22, 20);
  let y = h - 22;
  fillings.forEach((c) => {
    const th = (p.fillingHeight ?? 26) / fillings.length;
    y -= th;
    out += `<rect x="2" y="${n(y)}" width="${w - 4}" height="${n(th + 2)}" rx="3" fill="${c}"/>`;
    if (p.crumbs) out += specks(rand, w / 2, y + th / 2, w / 2 - 4, th / 2, 30, [shade(c, 0.35), shade(c, -0.3)], 1.6);
  });
  out += slab(y - 20, 20);
  return { w, h: h, svg: out };
}

// A slab of chocolate squares.
function chocolate(p, rand, ids) {
  const cols = p.cols ?? 4;
  const rows = p.rows ?? 2;
  const cell = 26;
  const w = cols * cell + 8;
  const h = rows * cell * 0.7 + 14;
  const c = p.c ?? '#5a3220';
  let out = `<path d="M6 0H${w}L${w - 6} ${h - 8}H0Z" fill="${shade(c, -0.2)}"/><path d="M0 ${h - 8}H${w - 6}V${h}H0Z" fill="${shade(c, -0.4)}"/>`;
  for (let r = 0; r < rows; r += 1) {
    for (let k = 0; k < cols; k += 1) {
      const x = 6 + k * cell - r * 3;
      const y = 3 + r * cell * 0.7;
      out += `<rect x="${n(x)}" y="${n(y)}" width="${cell - 5}" height="${n(cell * 0.7 - 5)}" rx="2" fill="${c}" stroke="${shade(c, 0.2)}" stroke-width="1"/>`;
      out += `<path d="M${n(x + 2)} ${n(y + 2)}h${cell - 10}" stroke="${shade(c, 0.35)}" stroke-width="1.2" opacity="0.7"/>`;
    }
  }
  return { w, h, svg: out };
}

// Steamed dumpling with an open crinkled top.
function shumai(p, rand, ids) {
  const w = 56;
  const h = 58;
  const wrap = p.c ?? '#f3e3b0';
  const fillc = p.filling ?? '#c79a80';
  const f = linearGradient(ids.next('sg'), [[0, shade(wrap, 0.2)], [1, shade(wrap, -0.2)]], { x1: 0, y1: 0, x2: 1, y2: 0 });
  const fid = f.match(/id="([^"]+)"/)[1];
  let out = `<defs>${f}</defs>`;
  out += `<path d="M6 18Q4 50 12 ${h - 2}H${w - 12}Q${w - 4} 50 ${w - 6} 18Z" fill="url(#${fid})"/>`;
  for (let i = 1; i < 5; i += 1) out += `<path d="M${6 + i * 9} 20Q${8 + i * 9} 40 ${9 + i * 8} ${h - 4}" stroke="${shade(wrap, -0.25)}" stroke-width="1.2" fill="none"/>`;
  out += `<ellipse cx="${w / 2}" cy="16" rx="${w / 2 - 6}" ry="9" fill="${fillc}"/>`;
  let crinkle = 'M4 18';
  for (let i = 0; i <= 10; i += 1) crinkle += `L${n(4 + (i * (w - 8)) / 10)} ${i % 2 ? 12 : 19}`;
  out += `<path d="${crinkle}" stroke="${wrap}" stroke-width="3" fill="none" stroke-linejoin="round"/>`;
  out += `<circle cx="${w / 2}" cy="13" r="${p.topR ?? 5}" fill="${p.top ?? '#5aa03a'}"/>`;
  return { w, h, svg: out };
}

// A slice of meatloaf with a boiled egg in the middle.
function loaf(p, rand, ids) {
  const w = 70;
  const h = 64;
  const c = p.c ?? '#7a4424';
  const f = roundFill(ids, c, { light: 0.2, dark: -0.3 });
  let out = f.def + `<rect x="2" y="2" width="${w - 4}" height="${h - 4}" rx="10" fill="url(#${f.id})"/>`;
  out += `<rect x="2" y="2" width="${w - 4}" height="${h - 4}" rx="10" fill="none" stroke="${shade(c, -0.4)}" stroke-width="4"/>`;
  out += specks(rand, w / 2, h / 2, w * 0.42, h * 0.4, 40, [shade(c, 0.25), shade(c, -0.25)], 1.5);
  if (p.egg !== false) out += `<ellipse cx="${w / 2}" cy="${h / 2}" rx="17" ry="14" fill="#fbf8f0"/><circle cx="${w / 2}" cy="${h / 2}" r="8" fill="#f5b820"/>`;
  if (p.sauce) out += `<path d="M2 14Q${w / 2} 2 ${w - 2} 12V18Q${w / 2} 10 2 20Z" fill="${p.sauce}"/>`;
  return { w, h, svg: out };
}

// A slice of toast or French toast: square with a crust.
function toast(p, rand, ids) {
  const w = 96;
  const h = 70;
  const c = p.c ?? '#e8b454';
  const crust = p.crust ?? '#a8641e';
  const d = `M10 10Q10 2 22 3Q48 -2 74 3Q88 2 88 12L92 ${h - 8}Q92 ${h - 2} 84 ${h - 2}H10Q4 ${h - 2} 4 ${h - 8}Z`;
  const f = roundFill(ids, c, { light: 0.3, dark: -0.2 });
  let out = f.def + `<path d="${d}" fill="url(#${f.id})" stroke="${crust}" stroke-width="5"/>`;
  out += specks(rand, w / 2, h / 2, w * 0.38, h * 0.35, 18, [shade(c, -0.25)], 2.5, 0.6);
  if (p.sugar) out += specks(rand, w / 2, h / 2, w * 0.4, h * 0.38, 60, ['#ffffff'], 1.1, 0.9);
  return { w, h, svg: out };
}

export const shapes = {
  lump,
  cutlet,
  patty,
  fillet,
  slices,
  shreds,
  mound,
  block,
  capsule,
  disc,
  wedge,
  halfmoons,
  bits,
  leaf,
  shell,
  madeleine,
  bamboo,
  bonito,
  tomatoes,
  fishchunk,
  clam,
  rings,
  kamaboko,
  omelette,
  sandwich,
  chocolate,
  shumai,
  loaf,
  toast,
};

export { ellipsePath, roundedRectPath, specks, roundFill, blobPath };
