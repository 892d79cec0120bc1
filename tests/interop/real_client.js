// Usage: node real_client.js <address> <session keys as JSON> <cookie header>
// Logs in with the sign-in ticket of the cookie, pings, sits out three heartbeats and chats, printing each answer.
const {io} = require('socket.io-client');

const [address, keys, cookie] = process.argv.slice(2);
const socket = io(address, {transports: ['websocket'], reconnection: false, extraHeaders: {Cookie: cookie}});
const once = (emitter, event) => new Promise((resolve) => emitter.once(event, resolve));

async function ask(request, payload, answer) {
  socket.emit(request, payload);
  console.log(answer, JSON.stringify(await once(socket, answer)));
}

socket.on('connect_error', (error) => console.log(error.message));
socket.on('connect', async () => {
  await ask('req_login', JSON.parse(keys), 'res_login');
  await ask('req_ping', {}, 'res_pong');
  for (let beats = 0; beats < 3; ++beats) await once(socket.io, 'ping');
  await ask('req_chat', JSON.stringify({type: 0, chat: 'héllo 학교 🥊', link: ''}), 'res_chat');
  socket.disconnect();
});
