// The emoji artwork: SVG bodies from the Iconify packages of Noto Emoji
// (default) and Fluent Emoji Flat ("fluent:" prefix), with tight bounding
// boxes so that a picture can scale the drawn part, not the padding.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { Resvg } from '@resvg/resvg-js';

const require = createRequire(import.meta.url);

function loadSet(pkg) {
  const data = JSON.parse(readFileSync(require.resolve(`${pkg}/icons.json`), 'utf8'));
  return data;
}

const sets = {
  noto: loadSet('@iconify-json/noto'),
  fluent: loadSet('@iconify-json/fluent-emoji-flat'),
};

const bboxCache = new Map();

function lookup(name) {
  const [setName, iconName] = name.includes(':') ? name.split(':') : ['noto', name];
  const set = sets[setName];
  if (!set) throw new Error(`unknown emoji set in ${name}`);
  let icon = set.icons[iconName];
  if (!icon && set.aliases && set.aliases[iconName]) icon = set.icons[set.aliases[iconName].parent];
  if (!icon) throw new Error(`emoji ${name} not found`);
  const size = { w: icon.width ?? set.width ?? 16, h: icon.height ?? set.height ?? 16 };
  return { setName, iconName, body: icon.body, size };
}

export function hasEmoji(name) {
  try {
    lookup(name);
    return true;
  } catch {
    return false;
  }
}

// Ids inside an icon body are made unique per use, so that two copies of one
// emoji (or two emoji with the same gradient names) never collide.
function prefixIds(body, prefix) {
  return body
    .replace(/id="([^"]+)"/g, (_, id) => `id="${prefix}${id}"`)
    .replace(/url\(#([^)]+)\)/g, (_, id) => `url(#${prefix}${id})`)
    .replace(/href="#([^"]+)"/g, (_, id) => `href="#${prefix}${id}"`);
}

function tightBox(name) {
  if (bboxCache.has(name)) return bboxCache.get(name);
  const { body, size } = lookup(name);
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${size.w}" height="${size.h}" viewBox="0 0 ${size.w} ${size.h}">${body}</svg>`;
  const box = new Resvg(svg).getBBox() ?? { x: 0, y: 0, width: size.w, height: size.h };
  const result = { x: box.x, y: box.y, w: box.width, h: box.height };
  bboxCache.set(name, result);
  return result;
}

// An emoji as a drawable: its drawn part placed at 0,0 with its own size.
export function emojiShape(name, ids) {
  const { body } = lookup(name);
  const box = tightBox(name);
  const prefix = ids.next('e');
  return {
    w: box.w,
    h: box.h,
    svg: `<g transform="translate(${-box.x} ${-box.y})">${prefixIds(body, prefix + '_')}</g>`,
  };
}
