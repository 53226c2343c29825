// One picture as an SVG document: table, vessel, food, light.
import { n, IdPool, makeRandom } from './util.mjs';
import { emojiShape } from './emoji.mjs';
import { shapes } from './shapes.mjs';
import { drawTable, drawLighting } from './tables.mjs';
import { drawVessel } from './vessels.mjs';
import { drawDrink } from './drinks.mjs';

// Colour changes for emoji that need to look cooked, fried or pickled.
// Each tint maps the brightness of the emoji onto a colour ramp, so a blue
// fish turns into a grilled or simmered one.
function sepia([r, g, b], [ar, ag, ab] = [0, 0, 0]) {
  const row = (k, add) => `${0.3 * k} ${0.59 * k} ${0.11 * k} 0 ${add}`;
  return `${row(r, ar)}  ${row(g, ag)}  ${row(b, ab)}  0 0 0 1 0`;
}

const TINTS = {
  grill: sepia([1.0, 0.82, 0.6], [0.08, 0.04, 0.0]),
  fried: sepia([1.15, 0.78, 0.38], [0.12, 0.05, 0.0]),
  simmered: sepia([0.95, 0.6, 0.32], [0.04, 0.0, 0.0]),
  pale: sepia([0.9, 0.8, 0.65], [0.18, 0.16, 0.12]),
};

function tintFilter(ids, tint) {
  const id = ids.next('tf');
  const matrix = TINTS[tint];
  if (!matrix) throw new Error(`unknown tint ${tint}`);
  return { id, def: `<defs><filter id="${id}" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="${matrix}"/></filter></defs>` };
}

// An item of the art table: [name, x, y, size, rotation, options]. A name
// starting with "@" is a drawn shape, anything else an emoji.
function placeItem(item, rand, ids) {
  const [name, x = 0, y = 0, size = 1, rot = 0, opts = {}] = item;
  const drawable = name.startsWith('@') ? shapes[name.slice(1)] : null;
  if (name.startsWith('@') && !drawable) throw new Error(`unknown shape ${name}`);
  const shape = drawable ? drawable(opts, rand, ids) : emojiShape(name, ids);
  const k = size / Math.max(shape.w, shape.h);
  const sx = opts.sx ?? 1;
  const hw = (shape.w * k * sx) / 2;
  const hh = (shape.h * k) / 2;
  const a = (rot * Math.PI) / 180;
  const ex = Math.abs(Math.cos(a)) * hw + Math.abs(Math.sin(a)) * hh;
  const ey = Math.abs(Math.sin(a)) * hw + Math.abs(Math.cos(a)) * hh;
  const flip = opts.flip ? -1 : 1;
  let body = shape.svg;
  if (opts.tint) {
    const f = tintFilter(ids, opts.tint);
    body = `${f.def}<g filter="url(#${f.id})">${body}</g>`;
  }
  const opacity = opts.opacity !== undefined ? ` opacity="${opts.opacity}"` : '';
  const svg = `<g transform="translate(${n(x)} ${n(y)}) rotate(${n(rot)}) scale(${n(k * sx * flip * 1000) / 1000} ${n(k * 1000) / 1000}) translate(${n(-shape.w / 2)} ${n(-shape.h / 2)})"${opacity}>${body}</g>`;
  return { svg, box: { x0: x - ex, y0: y - ey, x1: x + ex, y1: y + ey } };
}

function layoutItems(items, rand, ids) {
  const placed = items.map((item) => placeItem(item, rand, ids));
  const box = placed.reduce(
    (b, p) => ({ x0: Math.min(b.x0, p.box.x0), y0: Math.min(b.y0, p.box.y0), x1: Math.max(b.x1, p.box.x1), y1: Math.max(b.y1, p.box.y1) }),
    { x0: Infinity, y0: Infinity, x1: -Infinity, y1: -Infinity },
  );
  return { svg: placed.map((p) => p.svg).join(''), box };
}

function fitGroup(group, box, rest, fill, shift, floor) {
  const gw = group.box.x1 - group.box.x0;
  const gh = group.box.y1 - group.box.y0;
  const s = Math.min(box.w / gw, box.h / gh) * fill;
  const cx = box.x + box.w / 2 + shift[0] * box.w;
  const bottom = box.y + box.h;
  let cy = Math.min(bottom - (gh * s) / 2, rest);
  if (floor !== undefined) cy = Math.max(cy, floor - (gh * s) / 2);
  cy += shift[1] * box.h;
  const tx = cx - (group.box.x0 + gw / 2) * s;
  const ty = cy - (group.box.y0 + gh / 2) * s;
  return `translate(${n(tx)} ${n(ty)}) scale(${n(s * 10000) / 10000})`;
}

// art: one entry of the art table; look: the table and vessel colours that
// the caller chose for this picture's place on its page.
export function composeDish(W, H, art, look) {
  const ids = new IdPool('p');
  const rand = makeRandom(look.seed);
  const table = art.table ?? (art.drink ? { kind: 'bar', c: '#5a4636' } : look.table);
  let svg = drawTable(W, H, table, rand, ids);
  let box = { x: 0, y: 0, w: W, h: H };
  let rest = H / 2;
  let floor;
  let front = '';
  if (art.drink) {
    svg += drawDrink(W, H, art.drink, ids);
  } else {
    const kind = art.vessel.kind;
    // Boards, baskets and iron plates keep their own material colours.
    const palette = kind === 'plate' || kind === 'foil' ? look.plate : ['board', 'basket', 'skillet', 'none'].includes(kind) ? {} : look.bowl;
    const vessel = drawVessel(W, H, { ...palette, ...art.vessel }, rand, ids);
    svg += vessel.back;
    box = vessel.box;
    rest = vessel.rest;
    floor = vessel.floor;
    front = vessel.front;
  }
  if (art.box) box = { x: art.box[0] * W, y: art.box[1] * H, w: art.box[2] * W, h: art.box[3] * H };
  if (art.items && art.items.length) {
    const group = layoutItems(art.items, rand, ids);
    const shadowId = ids.next('ds');
    svg += `<defs><filter id="${shadowId}" x="-20%" y="-20%" width="140%" height="150%"><feDropShadow dx="${n(W * 0.006)}" dy="${n(W * 0.01)}" stdDeviation="${n(W * 0.008)}" flood-color="#000" flood-opacity="0.35"/></filter></defs>`;
    svg += `<g filter="url(#${shadowId})"><g transform="${fitGroup(group, box, art.box ? box.y + box.h / 2 : rest, art.fill ?? 1.06, art.shift ?? [0, 0], art.box ? undefined : floor)}">${group.svg}</g></g>`;
  }
  svg += front;
  svg += drawLighting(W, H, ids);
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}">${svg}</svg>`;
}
