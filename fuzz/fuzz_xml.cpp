// Fuzz target: an XML document of outside (a settings file, a list of
// servers, an error report) read by the XML utilities in any encoding, then
// read, edited and saved as the system does. A document may be refused with
// the system's exceptions; nothing may crash, leak or overrun.
#include <cstdint>
#include <string_view>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/systeme/XMLUtils.h"

using namespace tessaron;

namespace {

// Every node below ANoeud read, within a bounded count.
void ParcourirFuzzXml(const TNoeudXML& ANoeud, int& AReste) {
  for (TNoeudXML n = ANoeud.PremierFils(); n && AReste > 0; n = n.FrereSuivant()) {
    --AReste;
    n.Nom();
    n.Valeur();
    if (n.TypeNoeud() == ELEMENT_NODE) {
      n.Attribut(u"Nom");
      TXMLFormateur::Indentation(n);
      PositionNoeud(n, true);
    }
    ParcourirFuzzXml(n, AReste);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::string_view LOctets(reinterpret_cast<const char*>(AOctets), ATaille);
  TDocumentXML LDocument;
  try {
    LDocument.ChargerOctets(LOctets);
  } catch (const Exception&) {
    return 0;
  }
  try {
    TNoeudXML LRacine = LDocument.DocumentElement();
    int LReste = 10000;
    ParcourirFuzzXml(LDocument.Document(), LReste);
    LireChaineXml(LRacine, u"Serveur/Nom", u"");
    LireEntierXml(LRacine, u"Serveur/Port", 0);
    LireBooleenXml(LRacine, u"@Actif", false);
    LireNoeudCDATA(LRacine, u"");
    LireTexteNoeud(LRacine);
    bool LValeur = false;
    try {
      LireParamRapportErreur(LValeur, LRacine);
    } catch (const EConvertError&) {
    }
    // Edited and saved as a hand-maintained file is.
    TXMLFormateur::TrierNoeudsFils(LRacine, u"Nom");
    TXMLFormateur::AjouterElement(LRacine, u"Ajout", u"valeur", 0);
    if (TNoeudXML f = LRacine.PremierFils(); f && f.TypeNoeud() == ELEMENT_NODE) {
      TXMLFormateur::DescendreElement(f, LRacine.DernierFils());
      TXMLFormateur::SupprimerElement(f);
    }
    EcrireParamRapportErreur(true, LRacine);
    for (const char16_t* LEncodage : {u"", u"UTF-16"}) {
      TMemoryStream LFlux;
      EnregistrerDocumentXml(LDocument, LFlux, LEncodage);
      LFlux.SetPosition(0);
      TDocumentXML LRelu;
      LRelu.ChargerFlux(LFlux);
    }
  } catch (const Exception&) {
  }
  return 0;
}
