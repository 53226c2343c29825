// The program icon: a bowl of curry rice on a warm tile, readable at 16 px.
import { emojiShape } from './emoji.mjs';
import { IdPool, linearGradient } from './util.mjs';

export function drawIcon(size) {
  const ids = new IdPool('ic');
  const dish = emojiShape('curry-rice', ids);
  const tile = linearGradient('icTile', [[0, '#fff4c0'], [1, '#f2c25a']]);
  const inset = size <= 16 ? 0 : 4;
  const k = (128 - 2 * inset) / Math.max(dish.w, dish.h);
  const x = (128 - dish.w * k) / 2;
  const y = (128 - dish.h * k) / 2;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${size}" height="${size}" viewBox="0 0 128 128"><defs>${tile}</defs>` +
    `<rect x="2" y="2" width="124" height="124" rx="26" fill="url(#icTile)" stroke="#c8862a" stroke-width="3"/>` +
    `<g transform="translate(${x} ${y}) scale(${k})">${dish.svg}</g></svg>`;
}
