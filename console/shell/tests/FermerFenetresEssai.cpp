// fermer_fenetres_essai PID: asks every shown top-level window of the
// process PID on the X display to close, as a window manager's close button
// does (WM_PROTOCOLS / WM_DELETE_WINDOW). Waits up to 10 s for one to be
// shown. Status 0 when at least one was asked, 1 otherwise. For the
// program's tests, on a display without window manager (top-level windows
// are the root's children).
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

template <class T>
using TReponse = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atome(xcb_connection_t* c, const char* ANom) {
  TReponse<xcb_intern_atom_reply_t> r(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(ANom)), ANom), nullptr),
      &std::free);
  return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The shown children of the root whose _NET_WM_PID is APid.
std::vector<xcb_window_t> FenetresDuProcessus(xcb_connection_t* c, xcb_window_t ARacine,
                                              uint32_t APid, xcb_atom_t APropriete) {
  std::vector<xcb_window_t> LFenetres;
  TReponse<xcb_query_tree_reply_t> LArbre(
      xcb_query_tree_reply(c, xcb_query_tree(c, ARacine), nullptr), &std::free);
  if (!LArbre) return LFenetres;
  const xcb_window_t* LFils = xcb_query_tree_children(LArbre.get());
  for (int i = 0; i < xcb_query_tree_children_length(LArbre.get()); ++i) {
    TReponse<xcb_get_window_attributes_reply_t> LAttributs(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, LFils[i]), nullptr),
        &std::free);
    if (!LAttributs || LAttributs->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    TReponse<xcb_get_property_reply_t> LPid(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, LFils[i], APropriete, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    if (!LPid || xcb_get_property_value_length(LPid.get()) != 4) continue;
    if (*static_cast<const uint32_t*>(xcb_get_property_value(LPid.get())) == APid)
      LFenetres.push_back(LFils[i]);
  }
  return LFenetres;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: fermer_fenetres_essai PID\n", stderr);
    return 2;
  }
  const uint32_t LPid = uint32_t(std::strtoul(argv[1], nullptr, 10));
  int LEcran = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &LEcran);
  if (xcb_connection_has_error(c)) {
    std::fputs("fermer_fenetres_essai: affichage injoignable\n", stderr);
    return 1;
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < LEcran; ++i) xcb_screen_next(&it);
  const xcb_window_t LRacine = it.data->root;
  const xcb_atom_t LPropriete = Atome(c, "_NET_WM_PID");
  const xcb_atom_t LProtocoles = Atome(c, "WM_PROTOCOLS");
  const xcb_atom_t LSupprimer = Atome(c, "WM_DELETE_WINDOW");

  std::vector<xcb_window_t> LFenetres;
  const auto LFin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while ((LFenetres = FenetresDuProcessus(c, LRacine, LPid, LPropriete)).empty() &&
         std::chrono::steady_clock::now() < LFin)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  for (xcb_window_t f : LFenetres) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = f;
    e.type = LProtocoles;
    e.data.data32[0] = LSupprimer;
    e.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, f, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
  }
  // A round trip before leaving: the server may drop the requests of a client
  // that hangs up before it has read them, and the close would never be sent.
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  xcb_disconnect(c);
  std::printf("%zu\n", LFenetres.size());
  return LFenetres.empty() ? 1 : 0;
}
