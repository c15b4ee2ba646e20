// Waits that keep the calling thread's message loop alive.
#pragma once

// Dispatches every message waiting for this thread. A quit message stops the
// pumping and is posted again for the thread's outer loop; the result is then
// false (true when the queue was emptied).
bool PumpMessages();

// Waits at least ms milliseconds, pumping messages between 1 ms sleeps, and
// returns the time that passed. Handlers of this thread, timers included, can
// run inside the wait. A wait of 0 pumps nothing. A quit message ends the wait
// early and stays posted for the outer loop.
unsigned WaitWithMessages(unsigned ms);
