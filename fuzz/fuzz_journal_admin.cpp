// Fuzz target: the administration journal's files as a disk may hold them.
// The input is cut at its first "\n--\n": before, the current journal
// ("JournalAdmin.xml"); after, the first archive ("JournalAdmin_1.xml").
// The journal loads them, answers queries on the current journal and the
// archives it lists, and records an event. Bad bytes give a new journal;
// nothing may crash, leak, overrun or reach a file outside its folder.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "journal/AdminJournalServeur.h"

using namespace tessaron;

namespace {

const std::string& DossierFuzzJournalAdmin() {
  static const std::string LDossier = [] {
    std::string m = VersUtf8(RepertoireTemporairePrive()) + "/fuzz-journal-admin-XXXXXX";
    if (!::mkdtemp(m.data())) abort();
    return m;
  }();
  return LDossier;
}

void EcrireFuzzJournalAdmin(const std::string& AChemin, std::string_view AContenu) {
  std::ofstream f(AChemin, std::ios::binary | std::ios::trunc);
  f.write(AContenu.data(), static_cast<std::streamsize>(AContenu.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::string_view LOctets(reinterpret_cast<const char*>(AOctets), ATaille);
  const std::string& LRacine = DossierFuzzJournalAdmin();
  const std::string LDossier = LRacine + "/JournauxAdmin";
  std::error_code e;
  std::filesystem::remove_all(LDossier, e);
  std::filesystem::create_directories(LDossier, e);
  const size_t LCoupure = LOctets.find("\n--\n");
  EcrireFuzzJournalAdmin(LDossier + "/JournalAdmin.xml", LOctets.substr(0, LCoupure));
  if (LCoupure != std::string_view::npos)
    EcrireFuzzJournalAdmin(LDossier + "/JournalAdmin_1.xml", LOctets.substr(LCoupure + 4));
  auto LJournal = Nouveau<TAdminServeurJournalEvenement>(DepuisUtf8(LRacine), u"JournalAdmin.xml",
                                                         u"JournalAdmin_%d.xml", u"JournauxAdmin",
                                                         u"Redémarrage du serveur");
  for (int32_t k = 0; k <= 3; ++k) {
    LJournal->GetJournalXML({}, k);
    LJournal->GetJournal({u"HIST", u"a/b.c\""}, k);
  }
  LJournal->AjouterEvenement(u"TRACE", 2, u"<fin> & \"fin\"");
  LJournal->GetJournalXML({u"TRACE"}, 0);
  return 0;
}
