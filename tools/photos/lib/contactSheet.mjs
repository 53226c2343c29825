// A proof sheet of every picture with its caption, one row per page, for a
// look by eye. Written to out/ only; nothing here is shipped.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Resvg } from '@resvg/resvg-js';

const CELL_W = 292;
const CAPTION_H = 34;
const ROW_GAP = 10;
const LEFT = 70;

function escapeXml(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

// One page's pictures, wrapping after perRow pictures.
function pageSvg(page, photos, top, perRow) {
  let out = `<text x="8" y="${top + 20}" font-size="14" font-weight="bold">${page}</text>`;
  let y = top;
  for (let start = 0; start < photos.length; start += perRow) {
    const line = photos.slice(start, start + perRow);
    const height = Math.max(...line.map((p) => p.row.height));
    line.forEach((p, i) => {
      const x = LEFT + i * CELL_W;
      const data = `data:image/jpeg;base64,${p.jpg.toString('base64')}`;
      out += `<rect x="${x - 1}" y="${y - 1}" width="${p.row.width + 2}" height="${p.row.height + 2}" fill="#888"/>`;
      out += `<image x="${x}" y="${y}" width="${p.row.width}" height="${p.row.height}" href="${data}"/>`;
      out += `<text x="${x}" y="${y + height + 16}" font-size="12">${escapeXml(p.row.caption)}</text>`;
      out += `<text x="${x}" y="${y + height + 30}" font-size="10" fill="#666">${p.row.pictureBox} ${p.row.width}×${p.row.height}</text>`;
    });
    y += height + CAPTION_H + ROW_GAP;
  }
  return { svg: out, height: y - top };
}

function render(svgBody, width, height) {
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" font-family="IPAGothic, IPAPGothic, Droid Sans Fallback, sans-serif"><rect width="100%" height="100%" fill="#fffff0"/>${svgBody}</svg>`;
  return new Resvg(svg, { font: { loadSystemFonts: true, defaultFontFamily: 'IPAGothic' } }).render().asPng();
}

export function writeContactSheet(outDir, photos, { backgroundJpg, iconPng }) {
  mkdirSync(join(outDir, 'pages'), { recursive: true });
  const pages = [...new Set(photos.map((p) => p.row.page))];
  const width = LEFT + 10 * CELL_W + 10;
  let body = '';
  let y = 10;
  for (const page of pages) {
    const onPage = photos.filter((p) => p.row.page === page);
    const row = pageSvg(page, onPage, y, 10);
    body += row.svg;
    const single = pageSvg(page, onPage, 10, 5);
    writeFileSync(join(outDir, 'pages', `${page.toLowerCase()}.png`), render(single.svg, LEFT + Math.min(5, onPage.length) * CELL_W + 10, single.height + 10));
    y += row.height;
  }
  body += `<text x="8" y="${y + 20}" font-size="14" font-weight="bold">extra</text>`;
  body += `<image x="${LEFT}" y="${y}" width="312" height="176" href="data:image/jpeg;base64,${backgroundJpg.toString('base64')}"/>`;
  body += `<image x="${LEFT + 330}" y="${y}" width="128" height="128" href="data:image/png;base64,${iconPng.toString('base64')}"/>`;
  y += 190;
  writeFileSync(join(outDir, 'contact-sheet.png'), render(body, width, y));
}
