// Fuzz target: the messages kept for the administrators as the settings file
// holds them. The input is read as a message list's text form, then as the
// settings file itself, and, put in the "LISTE" of an entry, as a stored
// list. Whatever the bytes, a message added afterwards is saved and read
// back; nothing may crash, leak or overrun.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "service/application/ControleEtatApplication.h"
#include "service/application/MessagesAEnvoyer.h"
#include "service/application/PersistanceParametresApplicatif.h"

using namespace tessaron;

namespace {

const std::string& DossierFuzzMessages() {
  static const std::string LDossier = [] {
    std::string m = VersUtf8(RepertoireTemporairePrive()) + "/fuzz-messages-admin-XXXXXX";
    if (!::mkdtemp(m.data())) abort();
    return m;
  }();
  return LDossier;
}

void EcrireFuzzMessages(const std::string& AChemin, std::string_view AContenu) {
  std::ofstream f(AChemin, std::ios::binary | std::ios::trunc);
  f.write(AContenu.data(), static_cast<std::streamsize>(AContenu.size()));
}

// Loads the settings file, adds a message, and checks that a new settings
// object on the file hands it back.
void VerifierSauvegardeFuzzMessages(const std::string& AFichier) {
  {
    auto p = Nouveau<TPersistanceParametresApplicatif>(DepuisUtf8(AFichier));
    auto c = Nouveau<TControleurEtatApplication>();
    c->SetParametres(p);
    c->AjouterMessage(u"Fuzz", 0, Nouveau<TMessageEchecSauvegarde>(u"x"), 1);
  }
  auto p = Nouveau<TPersistanceParametresApplicatif>(DepuisUtf8(AFichier));
  auto c = Nouveau<TControleurEtatApplication>();
  c->SetParametres(p);
  IPtr<TListeMessagesParDestinataire> m = c->GetMessages({u"Fuzz"}, 0, 1);
  if (!m) abort();
  bool LTrouve = false;
  for (const IPtr<IResultat>& r : m->Messages())
    LTrouve = LTrouve || r->GetMessage() == u"Echec de la sauvegarde de x";
  if (!LTrouve) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::string_view LOctets(reinterpret_cast<const char*>(AOctets), ATaille);
  const UString LTexte = DepuisUtf8(LOctets);

  // The text form alone: read, then written and read back to the same texts.
  auto LListe = Nouveau<TListeMessagesParDestinataire>();
  try {
    LListe->LireTexte(LTexte);
    auto LRelue = Nouveau<TListeMessagesParDestinataire>();
    LRelue->LireTexte(LListe->EcrireTexte());
    if (LRelue->Messages().size() != LListe->Messages().size()) abort();
  } catch (const std::exception&) {
    // A text that is not a list is refused.
  }

  const std::string LFichier = DossierFuzzMessages() + "/config.xcfg";
  std::error_code e;
  // The bytes as the settings file.
  std::filesystem::remove(LFichier, e);
  EcrireFuzzMessages(LFichier, LOctets);
  VerifierSauvegardeFuzzMessages(LFichier);

  // The bytes as a stored list, beside a good entry.
  TDocumentXML d;
  TNoeudXML r = d.Nouveau(u"ROOT");
  TNoeudXML LMessages = AjouterElementXml(r, u"MESSAGES", u"");
  TNoeudXML LMessage = AjouterElementXml(LMessages, u"MESSAGE", u"");
  AjouterElementXml(LMessage, u"CLE", u"Fuzz|00_00000001");
  AjouterElementXml(LMessage, u"LISTE", LTexte);
  std::filesystem::remove(LFichier, e);
  EcrireFuzzMessages(LFichier, VersUtf8(d.Xml()));
  VerifierSauvegardeFuzzMessages(LFichier);
  return 0;
}
