// Bottles and glasses for the drinks pages: tall pictures where a bottle
// fills the height and a filled glass stands in front of it.
import { n, shade, linearGradient } from './util.mjs';

const BOTTLES = {
  beer: { body: 0.34, shoulder: 0.16, neck: 0.13, neckLen: 0.2, cap: '#c8a23a', glass: '#5a2e0e', alpha: 0.95, label: 'oval' },
  wine: { body: 0.27, shoulder: 0.1, neck: 0.1, neckLen: 0.25, cap: '#6a1424', glass: '#1e3a20', alpha: 0.95, label: 'rect', capLen: 0.1 },
  isshobin: { body: 0.3, shoulder: 0.16, neck: 0.11, neckLen: 0.15, cap: '#c9b27a', glass: '#214a2a', alpha: 0.95, label: 'tall' },
  whisky: { body: 0.4, shoulder: 0.06, neck: 0.12, neckLen: 0.16, cap: '#2a1a10', glass: '#c07a22', alpha: 0.8, label: 'rect', square: true, capLen: 0.07 },
  vodka: { body: 0.3, shoulder: 0.16, neck: 0.11, neckLen: 0.2, cap: '#c8202a', glass: '#dde8ee', alpha: 0.55, label: 'rect' },
  brandy: { body: 0.5, shoulder: 0.12, neck: 0.12, neckLen: 0.18, cap: '#8a1a1a', glass: '#a85a18', alpha: 0.85, label: 'oval', round: true },
};

function bottle(x, bottom, height, look, ids) {
  const s = { ...BOTTLES[look.kind], ...look };
  const bw = height * s.body;
  const nw = height * s.neck;
  const neckLen = height * s.neckLen;
  const capLen = height * (s.capLen ?? 0.05);
  const shoulderLen = height * s.shoulder;
  const bodyTop = bottom - height + capLen + neckLen + shoulderLen;
  const neckTop = bottom - height + capLen;
  const l = x - bw / 2;
  const r = x + bw / 2;
  const br = s.square ? bw * 0.06 : bw * 0.12;
  let body;
  if (s.round) {
    body = `M${n(x - nw / 2)} ${n(neckTop)}V${n(bodyTop - shoulderLen * 0.3)}C${n(l - bw * 0.05)} ${n(bodyTop)} ${n(l)} ${n(bottom - bw * 0.2)} ${n(l + bw * 0.12)} ${n(bottom)}H${n(r - bw * 0.12)}C${n(r)} ${n(bottom - bw * 0.2)} ${n(r + bw * 0.05)} ${n(bodyTop)} ${n(x + nw / 2)} ${n(bodyTop - shoulderLen * 0.3)}V${n(neckTop)}Z`;
  } else {
    body = `M${n(x - nw / 2)} ${n(neckTop)}V${n(neckTop + neckLen)}C${n(x - nw / 2)} ${n(neckTop + neckLen + shoulderLen * 0.5)} ${n(l)} ${n(bodyTop - shoulderLen * 0.3)} ${n(l)} ${n(bodyTop)}V${n(bottom - br)}Q${n(l)} ${n(bottom)} ${n(l + br)} ${n(bottom)}H${n(r - br)}Q${n(r)} ${n(bottom)} ${n(r)} ${n(bottom - br)}V${n(bodyTop)}C${n(r)} ${n(bodyTop - shoulderLen * 0.3)} ${n(x + nw / 2)} ${n(neckTop + neckLen + shoulderLen * 0.5)} ${n(x + nw / 2)} ${n(neckTop + neckLen)}V${n(neckTop)}Z`;
  }
  const g = linearGradient(ids.next('bt'), [[0, shade(s.glass, -0.45)], [0.25, shade(s.glass, 0.2)], [0.45, s.glass], [1, shade(s.glass, -0.55)]], { x1: 0, y1: 0, x2: 1, y2: 0 });
  const gid = g.match(/id="([^"]+)"/)[1];
  let out = `<defs>${g}</defs>`;
  out += `<ellipse cx="${n(x + bw * 0.15)}" cy="${n(bottom)}" rx="${n(bw * 0.62)}" ry="${n(bw * 0.1)}" fill="#000" opacity="0.35"/>`;
  out += `<path d="${body}" fill="url(#${gid})" fill-opacity="${s.alpha}" stroke="${shade(s.glass, -0.5)}" stroke-width="0.8"/>`;
  if (s.liquid) {
    const top = bodyTop + (bottom - bodyTop) * 0.08;
    out += `<rect x="${n(l + 2)}" y="${n(top)}" width="${n(bw - 4)}" height="${n(bottom - top - 2)}" rx="${n(br * 0.6)}" fill="${s.liquid}" opacity="0.75"/>`;
  }
  const labelColour = s.labelColour ?? '#f2ead6';
  const accent = s.accent ?? '#b8242c';
  const bodyH = bottom - bodyTop;
  if (s.label === 'oval') {
    out += `<ellipse cx="${n(x)}" cy="${n(bodyTop + bodyH * 0.45)}" rx="${n(bw * 0.4)}" ry="${n(bodyH * 0.2)}" fill="${labelColour}"/><ellipse cx="${n(x)}" cy="${n(bodyTop + bodyH * 0.45)}" rx="${n(bw * 0.32)}" ry="${n(bodyH * 0.14)}" fill="none" stroke="${accent}" stroke-width="${n(bw * 0.04)}"/>`;
  } else if (s.label === 'tall') {
    out += `<rect x="${n(x - bw * 0.3)}" y="${n(bodyTop + bodyH * 0.12)}" width="${n(bw * 0.6)}" height="${n(bodyH * 0.6)}" fill="${labelColour}"/><rect x="${n(x - bw * 0.12)}" y="${n(bodyTop + bodyH * 0.18)}" width="${n(bw * 0.24)}" height="${n(bodyH * 0.48)}" fill="${accent}"/>`;
  } else {
    out += `<rect x="${n(l + bw * 0.08)}" y="${n(bodyTop + bodyH * 0.3)}" width="${n(bw * 0.84)}" height="${n(bodyH * 0.36)}" fill="${labelColour}"/><rect x="${n(l + bw * 0.08)}" y="${n(bodyTop + bodyH * 0.36)}" width="${n(bw * 0.84)}" height="${n(bodyH * 0.06)}" fill="${accent}"/><rect x="${n(l + bw * 0.2)}" y="${n(bodyTop + bodyH * 0.48)}" width="${n(bw * 0.6)}" height="${n(bodyH * 0.1)}" fill="${shade(labelColour, -0.25)}"/>`;
  }
  out += `<rect x="${n(x - nw / 2 - 1)}" y="${n(bottom - height)}" width="${n(nw + 2)}" height="${n(capLen + (s.capLen ? neckLen * 0.4 : 0))}" rx="1.5" fill="${s.cap}"/>`;
  out += `<path d="M${n(l + bw * 0.18)} ${n(bodyTop + bodyH * 0.05)}V${n(bottom - bodyH * 0.08)}" stroke="#fff" stroke-width="${n(bw * 0.07)}" opacity="0.28" stroke-linecap="round"/>`;
  out += `<path d="M${n(x - nw * 0.2)} ${n(neckTop + 3)}V${n(neckTop + neckLen)}" stroke="#fff" stroke-width="${n(nw * 0.15)}" opacity="0.3" stroke-linecap="round"/>`;
  return out;
}

function glassOutline(d, colour = '#eaf4f8') {
  return `<path d="${d}" fill="${colour}" fill-opacity="0.18" stroke="#ffffff" stroke-opacity="0.85" stroke-width="1.3"/>`;
}

function glass(x, bottom, height, look, ids) {
  const liquid = look.liquid ?? '#e8a820';
  let out = '';
  if (look.kind === 'pilsner' || look.kind === 'highball') {
    const topW = height * (look.kind === 'pilsner' ? 0.5 : 0.42);
    const botW = height * (look.kind === 'pilsner' ? 0.32 : 0.4);
    const top = bottom - height;
    const outline = `M${n(x - topW / 2)} ${n(top)}L${n(x - botW / 2)} ${n(bottom - 4)}Q${n(x - botW / 2)} ${n(bottom)} ${n(x - botW / 2 + 4)} ${n(bottom)}H${n(x + botW / 2 - 4)}Q${n(x + botW / 2)} ${n(bottom)} ${n(x + botW / 2)} ${n(bottom - 4)}L${n(x + topW / 2)} ${n(top)}Z`;
    const foam = look.foam ? height * 0.16 : 0;
    const level = top + height * (look.fill ?? 0.08) + foam;
    const lw = (y) => botW + (topW - botW) * ((bottom - y) / height);
    const g = linearGradient(ids.next('lq'), [[0, shade(liquid, 0.25)], [1, shade(liquid, -0.3)]]);
    const gid = g.match(/id="([^"]+)"/)[1];
    out += `<defs>${g}</defs><ellipse cx="${n(x + 4)}" cy="${n(bottom)}" rx="${n(botW * 0.75)}" ry="${n(botW * 0.14)}" fill="#000" opacity="0.35"/>`;
    out += `<path d="M${n(x - lw(level) / 2 + 1.5)} ${n(level)}L${n(x - botW / 2 + 2)} ${n(bottom - 5)}H${n(x + botW / 2 - 2)}L${n(x + lw(level) / 2 - 1.5)} ${n(level)}Z" fill="url(#${gid})"/>`;
    if (look.bubbles) for (let i = 0; i < 14; i += 1) out += `<circle cx="${n(x + ((i * 37) % 100 - 50) / 100 * botW * 0.8)}" cy="${n(level + ((i * 53) % 100) / 100 * (bottom - level - 8) + 4)}" r="${n(0.8 + (i % 3) * 0.4)}" fill="#fff" opacity="0.6"/>`;
    if (look.ice) {
      for (let i = 0; i < 3; i += 1) out += `<rect x="${n(x - botW * 0.3 + i * botW * 0.18)}" y="${n(level + i * botW * 0.22 - 2)}" width="${n(botW * 0.34)}" height="${n(botW * 0.3)}" rx="3" transform="rotate(${n(i * 17 - 10)} ${n(x)} ${n(level + botW * 0.2)})" fill="#ffffff" opacity="0.45" stroke="#fff" stroke-width="0.8"/>`;
    }
    if (foam) {
      const fy = level - foam;
      out += `<path d="M${n(x - lw(fy) / 2 + 1)} ${n(fy + 3)}Q${n(x - lw(fy) / 4)} ${n(fy - 6)} ${n(x)} ${n(fy)}Q${n(x + lw(fy) / 4)} ${n(fy - 7)} ${n(x + lw(fy) / 2 - 1)} ${n(fy + 3)}L${n(x + lw(level) / 2 - 1.5)} ${n(level)}H${n(x - lw(level) / 2 + 1.5)}Z" fill="${look.foam}"/>`;
    }
    out += glassOutline(outline);
    out += `<path d="M${n(x - topW * 0.34)} ${n(top + height * 0.1)}L${n(x - botW * 0.28)} ${n(bottom - height * 0.1)}" stroke="#fff" stroke-width="${n(height * 0.025)}" opacity="0.5" stroke-linecap="round"/>`;
    return out;
  }
  if (look.kind === 'wine' || look.kind === 'snifter') {
    const snifter = look.kind === 'snifter';
    const bowlH = height * (snifter ? 0.62 : 0.52);
    const bowlW = height * (snifter ? 0.62 : 0.46);
    const top = bottom - height;
    const stemTop = top + bowlH;
    const rimW = bowlW * (snifter ? 0.6 : 0.8);
    const bowlPath = `M${n(x - rimW / 2)} ${n(top)}C${n(x - bowlW / 2)} ${n(top + bowlH * 0.35)} ${n(x - bowlW / 2)} ${n(stemTop)} ${n(x)} ${n(stemTop)}C${n(x + bowlW / 2)} ${n(stemTop)} ${n(x + bowlW / 2)} ${n(top + bowlH * 0.35)} ${n(x + rimW / 2)} ${n(top)}Z`;
    const levelY = top + bowlH * (snifter ? 0.62 : 0.45);
    const clip = ids.next('wc');
    out += `<ellipse cx="${n(x + 3)}" cy="${n(bottom)}" rx="${n(height * 0.2)}" ry="${n(height * 0.035)}" fill="#000" opacity="0.35"/>`;
    out += `<defs><clipPath id="${clip}"><path d="${bowlPath}"/></clipPath></defs>`;
    const g = linearGradient(ids.next('wl'), [[0, shade(liquid, 0.2)], [1, shade(liquid, -0.35)]], { x1: 0, y1: 0, x2: 1, y2: 1 });
    const gid = g.match(/id="([^"]+)"/)[1];
    out += `<defs>${g}</defs><g clip-path="url(#${clip})"><rect x="${n(x - bowlW)}" y="${n(levelY)}" width="${n(bowlW * 2)}" height="${n(bowlH)}" fill="url(#${gid})"/>`;
    out += `<ellipse cx="${n(x)}" cy="${n(levelY)}" rx="${n(bowlW * 0.46)}" ry="${n(bowlW * 0.08)}" fill="${shade(liquid, 0.25)}"/></g>`;
    out += glassOutline(bowlPath);
    out += `<path d="M${n(x - 1.5)} ${n(stemTop)}V${n(bottom - 3)}M${n(x + 1.5)} ${n(stemTop)}V${n(bottom - 3)}" stroke="#f4fafc" stroke-width="1.6" opacity="0.9"/>`;
    out += `<ellipse cx="${n(x)}" cy="${n(bottom - 2)}" rx="${n(bowlW * 0.42)}" ry="${n(bowlW * 0.09)}" fill="#eaf4f8" fill-opacity="0.35" stroke="#fff" stroke-width="1.1"/>`;
    out += `<path d="M${n(x - bowlW * 0.3)} ${n(top + bowlH * 0.2)}Q${n(x - bowlW * 0.38)} ${n(top + bowlH * 0.55)} ${n(x - bowlW * 0.18)} ${n(top + bowlH * 0.8)}" stroke="#fff" stroke-width="${n(height * 0.02)}" fill="none" opacity="0.55" stroke-linecap="round"/>`;
    return out;
  }
  // Rocks glass: short, heavy base, ice and a finger of spirit.
  const gw = height * 0.95;
  const top = bottom - height;
  const outline = `M${n(x - gw / 2)} ${n(top)}L${n(x - gw * 0.46)} ${n(bottom)}H${n(x + gw * 0.46)}L${n(x + gw / 2)} ${n(top)}Z`;
  const level = top + height * (look.fill ?? 0.45);
  out += `<ellipse cx="${n(x + 3)}" cy="${n(bottom)}" rx="${n(gw * 0.55)}" ry="${n(gw * 0.1)}" fill="#000" opacity="0.35"/>`;
  out += `<path d="M${n(x - gw * 0.475)} ${n(level)}L${n(x - gw * 0.45)} ${n(bottom - height * 0.14)}H${n(x + gw * 0.45)}L${n(x + gw * 0.475)} ${n(level)}Z" fill="${liquid}" opacity="${look.clear ? 0.35 : 0.85}"/>`;
  if (look.ice !== false) {
    out += `<rect x="${n(x - gw * 0.36)}" y="${n(level - height * 0.22)}" width="${n(gw * 0.36)}" height="${n(gw * 0.34)}" rx="3" transform="rotate(-8 ${n(x)} ${n(level)})" fill="#ffffff" opacity="0.55" stroke="#fff" stroke-width="1"/>`;
    out += `<rect x="${n(x + gw * 0.02)}" y="${n(level - height * 0.14)}" width="${n(gw * 0.32)}" height="${n(gw * 0.3)}" rx="3" transform="rotate(12 ${n(x)} ${n(level)})" fill="#ffffff" opacity="0.5" stroke="#fff" stroke-width="1"/>`;
  }
  out += glassOutline(outline);
  out += `<rect x="${n(x - gw * 0.45)}" y="${n(bottom - height * 0.14)}" width="${n(gw * 0.9)}" height="${n(height * 0.14)}" fill="#eef6f8" opacity="0.35"/>`;
  if (look.garnish) out += `<circle cx="${n(x + gw * 0.35)}" cy="${n(top + 2)}" r="${n(gw * 0.16)}" fill="${look.garnish}" stroke="${shade(look.garnish, -0.3)}" stroke-width="1.5"/><circle cx="${n(x + gw * 0.35)}" cy="${n(top + 2)}" r="${n(gw * 0.1)}" fill="${shade(look.garnish, 0.4)}"/>`;
  return out;
}

// The whole drink scene: counter, bottle behind, glass in front.
export function drawDrink(W, H, v, ids) {
  const m = Math.max(3, W * 0.03);
  const floor = H - m - W * 0.08;
  let out = '';
  if (v.bottle) {
    const height = Math.min((floor - m) * (v.bottle.height ?? 0.95), W * 2.6);
    out += bottle(W * (v.bottle.x ?? 0.34), floor - 4, height, v.bottle, ids);
  }
  if (v.glass) {
    const height = Math.min(H * (v.glass.height ?? 0.42), W * (v.glass.maxWidth ?? 1.1));
    out += glass(W * (v.glass.x ?? 0.68), floor + W * 0.05, height, v.glass, ids);
  }
  return out;
}
