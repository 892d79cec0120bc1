// Usage: node real_server.js <port> [<key file> <certificate file>]
// Prints its port, echoes "echo", and sends "alive" after four answered heartbeats.
const fs = require('fs');
const {Server} = require('socket.io');

const [port, key, cert] = process.argv.slice(2);
const hello = (request, response) => response.end('hello');
const web = key ? require('https').createServer({key: fs.readFileSync(key), cert: fs.readFileSync(cert)}, hello)
                : require('http').createServer(hello);

new Server(web, {pingInterval: 50, pingTimeout: 5000}).on('connection', (socket) => {
  socket.emit('welcome', [0, {text: 'héllo 학교 🥊'}]);
  socket.on('echo', (text) => socket.emit('echo', `${[...text].length}: ${text}`));
  socket.on('count_heartbeats', () => {
    let beats = 0;
    socket.conn.on('heartbeat', () => ++beats === 4 && socket.emit('alive', beats));
  });
  socket.on('disconnect', (reason) => console.log(reason));
});
web.listen(Number(port), '127.0.0.1', () => console.log(web.address().port));
