// Starts the document-store emulator (gRPC) on 127.0.0.1; prints "ready PORT" once it listens. Usage: node document-emulator.js [PORT]
"use strict";
const path = require("path");
const serverPackage = path.dirname(require.resolve("@firestore-emulator/server/package.json"));
const grpc = require(require.resolve("@grpc/grpc-js", { paths: [serverPackage] }));
const { FirestoreServer } = require("@firestore-emulator/server");

const port = Number(process.argv[2] || 0);
const emulator = new FirestoreServer();
// The package's own start() binds every interface; bind its gRPC server to the loopback address only.
emulator.server.bindAsync(`127.0.0.1:${port}`, grpc.ServerCredentials.createInsecure(), (error, boundPort) => {
  if (error) {
    console.error(`document emulator: cannot listen on 127.0.0.1:${port}: ${error.message}`);
    process.exit(1);
  }
  console.log(`ready ${boundPort}`);
});
const stop = () => {
  emulator.server.forceShutdown();
  process.exit(0);
};
process.on("SIGTERM", stop);
process.on("SIGINT", stop);
// Should whoever started it die without stopping it (SIGKILL), go too.
const parent = process.ppid;
setInterval(() => {
  if (process.ppid !== parent) stop();
}, 1000).unref();
