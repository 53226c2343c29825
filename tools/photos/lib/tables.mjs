// The surface under the dish: wood, gingham, linen, slate, marble, a bamboo
// mat, or a bar counter for drinks. Pictures next to each other get
// different surfaces (see pickTable).
import { n, shade, linearGradient, radialGradient } from './util.mjs';

export const TABLES = [
  { kind: 'wood', c: '#b27c4a' },
  { kind: 'check', c: '#f5f0e6', line: '#c8343a' },
  { kind: 'slate', c: '#50565c' },
  { kind: 'linen', c: '#dccfb8' },
  { kind: 'wood', c: '#74492a' },
  { kind: 'check', c: '#f3f1e8', line: '#3a66a8' },
  { kind: 'marble', c: '#eceae5' },
  { kind: 'mat', c: '#cdb67c' },
  { kind: 'linen', c: '#8fa3b3' },
  { kind: 'wood', c: '#d6ad7a' },
  { kind: 'check', c: '#f2f1e6', line: '#4c8a4a' },
  { kind: 'linen', c: '#435170' },
  { kind: 'linen', c: '#7f9a6e' },
  { kind: 'wood', c: '#946038' },
];

// Neighbours on a page never share a surface: walk the list with a stride
// that is coprime to its length, starting at a different place per page.
export function pickTable(pageIndex, indexOnPage) {
  return TABLES[(pageIndex * 5 + indexOnPage * 3) % TABLES.length];
}

function wood(W, H, t, rand, ids) {
  const base = t.c;
  const g = ids.next('wd');
  let out = `<defs>${linearGradient(g, [[0, shade(base, 0.08)], [1, shade(base, -0.12)]])}</defs><rect width="${W}" height="${H}" fill="url(#${g})"/>`;
  const plank = Math.max(26, H / 3.2);
  for (let y = -rand() * plank; y < H; y += plank) {
    const tone = rand.range(-0.08, 0.08);
    out += `<rect y="${n(y)}" width="${W}" height="${n(plank)}" fill="${shade(base, tone)}" opacity="0.6"/>`;
    for (let k = 0; k < 7; k += 1) {
      const gy = y + rand() * plank;
      const amp = rand.range(1, 3.5);
      const len = W / rand.range(1.5, 3);
      let d = `M${n(-10)} ${n(gy)}`;
      for (let x = 0; x <= W + len; x += len) d += `q${n(len / 2)} ${n(rand.range(-amp, amp))} ${n(len)} 0`;
      out += `<path d="${d}" stroke="${shade(base, rand() < 0.5 ? -0.25 : 0.15)}" stroke-width="${n(rand.range(0.5, 1.4))}" fill="none" opacity="${n(rand.range(0.25, 0.55))}"/>`;
    }
    out += `<rect y="${n(y - 1)}" width="${W}" height="1.6" fill="${shade(base, -0.45)}" opacity="0.7"/>`;
  }
  return out;
}

function check(W, H, t, rand, ids) {
  const p = ids.next('ck');
  const cell = Math.max(14, Math.round(Math.min(W, H) / 7));
  return `<defs><pattern id="${p}" width="${cell * 2}" height="${cell * 2}" patternUnits="userSpaceOnUse" patternTransform="rotate(${n(rand.range(-12, 12))})">` +
    `<rect width="${cell * 2}" height="${cell * 2}" fill="${t.c}"/>` +
    `<rect width="${cell}" height="${cell * 2}" fill="${t.line}" opacity="0.45"/>` +
    `<rect width="${cell * 2}" height="${cell}" fill="${t.line}" opacity="0.45"/>` +
    `<path d="M0 ${cell / 2}h${cell * 2}M${cell / 2} 0v${cell * 2}" stroke="#fff" stroke-width="0.6" opacity="0.35"/>` +
    `</pattern></defs><rect width="${W}" height="${H}" fill="url(#${p})"/>`;
}

function linen(W, H, t, rand, ids) {
  const p = ids.next('ln');
  return `<defs><pattern id="${p}" width="4" height="4" patternUnits="userSpaceOnUse">` +
    `<rect width="4" height="4" fill="${t.c}"/><path d="M0 1h4M1 0v4" stroke="${shade(t.c, 0.14)}" stroke-width="0.7"/>` +
    `<path d="M0 3h4M3 0v4" stroke="${shade(t.c, -0.1)}" stroke-width="0.6"/></pattern></defs>` +
    `<rect width="${W}" height="${H}" fill="url(#${p})"/>` +
    `<path d="M${n(W * 0.1)} ${n(H * 0.2)}Q${n(W * 0.5)} ${n(H * 0.35)} ${n(W * 0.9)} ${n(H * 0.1)}" stroke="${shade(t.c, -0.2)}" stroke-width="3" fill="none" opacity="0.15"/>`;
}

function slate(W, H, t, rand, ids) {
  const f = ids.next('sb');
  let out = `<defs><filter id="${f}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="${n(Math.min(W, H) / 10)}"/></filter></defs><rect width="${W}" height="${H}" fill="${t.c}"/>`;
  for (let i = 0; i < 6; i += 1) {
    out += `<ellipse cx="${n(rand() * W)}" cy="${n(rand() * H)}" rx="${n(W * rand.range(0.1, 0.3))}" ry="${n(H * rand.range(0.1, 0.3))}" fill="${shade(t.c, rand.range(-0.2, 0.15))}" filter="url(#${f})"/>`;
  }
  return out;
}

function marble(W, H, t, rand, ids) {
  const f = ids.next('mb');
  let out = `<defs><filter id="${f}" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="0.8"/></filter></defs><rect width="${W}" height="${H}" fill="${t.c}"/>`;
  for (let i = 0; i < 4; i += 1) {
    let d = `M${n(-10)} ${n(rand() * H)}`;
    let x = -10;
    for (let k = 0; k < 4; k += 1) {
      x += W * rand.range(0.2, 0.4);
      d += `Q${n(x - W * 0.1)} ${n(rand() * H)} ${n(x)} ${n(rand() * H)}`;
    }
    out += `<path d="${d}" stroke="${shade(t.c, -0.18)}" stroke-width="${n(rand.range(0.4, 1.1))}" fill="none" opacity="0.35" filter="url(#${f})"/>`;
  }
  return out;
}

function mat(W, H, t, rand, ids) {
  const p = ids.next('mt');
  return `<defs><pattern id="${p}" width="60" height="5" patternUnits="userSpaceOnUse">` +
    `<rect width="60" height="5" fill="${t.c}"/><rect y="3.6" width="60" height="1.4" fill="${shade(t.c, -0.25)}"/>` +
    `<rect y="0.4" width="60" height="1" fill="${shade(t.c, 0.25)}"/><rect x="28" width="3" height="5" fill="${shade(t.c, -0.35)}" opacity="0.7"/></pattern></defs>` +
    `<rect width="${W}" height="${H}" fill="url(#${p})"/>`;
}

// A counter in front of a dim wall: the setting for bottles and glasses.
function bar(W, H, t, rand, ids) {
  const wall = ids.next('bw');
  const top = H * (t.horizon ?? 0.7);
  let out = `<defs>${radialGradient(wall, [[0, shade(t.c, 0.25)], [1, shade(t.c, -0.45)]], { cx: 0.5, cy: 0.3, r: 0.9 })}</defs>`;
  out += `<rect width="${W}" height="${H}" fill="url(#${wall})"/>`;
  out += `<g transform="translate(0 ${n(top)})">${wood(W, H - top, { c: t.counter ?? '#6a4024' }, rand, ids)}</g>`;
  out += `<rect y="${n(top)}" width="${W}" height="2" fill="#fff" opacity="0.18"/>`;
  return out;
}

const painters = { wood, check, linen, slate, marble, mat, bar };

export function drawTable(W, H, table, rand, ids) {
  const paint = painters[table.kind];
  if (!paint) throw new Error(`unknown table kind ${table.kind}`);
  return paint(W, H, table, rand, ids);
}

// Soft light from the upper left and darker corners, as in a photograph.
export function drawLighting(W, H, ids) {
  const light = ids.next('lt');
  const vignette = ids.next('vg');
  return `<defs>${linearGradient(light, [[0, '#fff7e8', 0.22], [0.55, '#ffffff', 0], [1, '#000000', 0.18]], { x1: 0, y1: 0, x2: 1, y2: 1 })}` +
    `${radialGradient(vignette, [[0.55, '#000', 0], [1, '#000', 0.32]], { cx: 0.5, cy: 0.5, r: 0.75 })}</defs>` +
    `<rect width="${W}" height="${H}" fill="url(#${light})"/><rect width="${W}" height="${H}" fill="url(#${vignette})"/>`;
}
