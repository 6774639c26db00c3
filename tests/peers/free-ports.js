// Prints N free TCP ports on 127.0.0.1, one a line, by binding port 0 and closing again. Usage: node free-ports.js N
"use strict";
const net = require("net");

async function FreePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

(async () => {
  const count = Number(process.argv[2] || 1);
  const ports = new Set();
  while (ports.size < count) ports.add(await FreePort());
  console.log([...ports].join("\n"));
})();
