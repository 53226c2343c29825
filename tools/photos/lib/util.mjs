// Small deterministic helpers shared by the drawing modules.

// 32-bit FNV-1a over the UTF-8 bytes: a stable seed per dish name.
export function hashString(text) {
  let h = 0x811c9dc5;
  for (const byte of Buffer.from(text, 'utf8')) {
    h ^= byte;
    h = Math.imul(h, 0x01000193) >>> 0;
  }
  return h >>> 0;
}

// mulberry32: tiny seeded generator, so every run draws the same picture.
export function makeRandom(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  next.range = (lo, hi) => lo + (hi - lo) * next();
  next.pick = (list) => list[Math.floor(next() * list.length)];
  return next;
}

// Unique ids within one SVG document (gradients, filters, clip paths).
export class IdPool {
  constructor(prefix = 'i') {
    this.prefix = prefix;
    this.count = 0;
  }
  next(tag = '') {
    this.count += 1;
    return `${this.prefix}${tag}${this.count}`;
  }
}

// Numbers in SVG text: short and stable.
export function n(value) {
  const r = Math.round(value * 100) / 100;
  return Object.is(r, -0) ? '0' : String(r);
}

function parseHex(hex) {
  const h = hex.replace('#', '');
  return [0, 2, 4].map((i) => parseInt(h.slice(i, i + 2), 16));
}

function toHex(rgb) {
  return '#' + rgb.map((v) => Math.max(0, Math.min(255, Math.round(v))).toString(16).padStart(2, '0')).join('');
}

// amount > 0 mixes towards white, < 0 towards black.
export function shade(hex, amount) {
  const rgb = parseHex(hex);
  const target = amount >= 0 ? 255 : 0;
  const t = Math.abs(amount);
  return toHex(rgb.map((v) => v + (target - v) * t));
}

export function mix(hexA, hexB, t) {
  const a = parseHex(hexA);
  const b = parseHex(hexB);
  return toHex(a.map((v, i) => v + (b[i] - v) * t));
}

export function linearGradient(id, stops, { x1 = 0, y1 = 0, x2 = 0, y2 = 1, units = 'objectBoundingBox' } = {}) {
  const s = stops.map(([o, c, a = 1]) => `<stop offset="${o}" stop-color="${c}" stop-opacity="${a}"/>`).join('');
  return `<linearGradient id="${id}" x1="${n(x1)}" y1="${n(y1)}" x2="${n(x2)}" y2="${n(y2)}" gradientUnits="${units}">${s}</linearGradient>`;
}

export function radialGradient(id, stops, { cx = 0.5, cy = 0.5, r = 0.5, fx, fy } = {}) {
  const s = stops.map(([o, c, a = 1]) => `<stop offset="${o}" stop-color="${c}" stop-opacity="${a}"/>`).join('');
  const f = fx === undefined ? '' : ` fx="${n(fx)}" fy="${n(fy)}"`;
  return `<radialGradient id="${id}" cx="${n(cx)}" cy="${n(cy)}" r="${n(r)}"${f}>${s}</radialGradient>`;
}

// A closed, smooth, slightly irregular outline around (cx, cy).
export function blobPath(rand, cx, cy, rx, ry, { points = 9, wobble = 0.12 } = {}) {
  const pts = [];
  for (let i = 0; i < points; i += 1) {
    const a = (i / points) * Math.PI * 2;
    const k = 1 + rand.range(-wobble, wobble);
    pts.push([cx + Math.cos(a) * rx * k, cy + Math.sin(a) * ry * k]);
  }
  let d = '';
  for (let i = 0; i < points; i += 1) {
    const p = pts[i];
    const q = pts[(i + 1) % points];
    const mid = [(p[0] + q[0]) / 2, (p[1] + q[1]) / 2];
    if (i === 0) {
      const prev = pts[points - 1];
      d += `M${n((prev[0] + p[0]) / 2)} ${n((prev[1] + p[1]) / 2)}`;
    }
    d += `Q${n(p[0])} ${n(p[1])} ${n(mid[0])} ${n(mid[1])}`;
  }
  return d + 'Z';
}
