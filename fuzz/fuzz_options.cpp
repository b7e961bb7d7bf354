// Fuzz target: an options file of arbitrary bytes read at start-up. Reading
// never raises or crashes; afterwards the file is either gone, leaving every
// option at its default, or one that reads and applies cleanly, and every
// enumeration of the record holds a value of its type. The bytes are also
// read as a property tree, which writes and reads back to the same XML, and
// as a set text, which decodes, encodes and decodes again to the same set.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "database/OptionsCorva.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/serialisation/Proprietes.h"
#include "foundation/systeme/SauvegardeurXML.h"
#include "foundation/systeme/XMLUtils.h"

using namespace tessaron;

namespace {

const std::string& DossierFO() {
  static const std::string LDossier = [] {
    std::string LModele = VersUtf8(RepertoireTemporairePrive()) + "/fuzz-options-XXXXXX";
    if (!::mkdtemp(LModele.data())) std::abort();
    TOptionsWrapper::DefinirContexte({DepuisUtf8(LModele) + u"/", u"Fuzz", [] { return false; }});
    return LModele;
  }();
  return LDossier;
}

// A file left in place must be one that reads and applies.
void VerifierFichierRestantFO(const std::string& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  if (!f) return;
  const std::string LOctets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  TOptionsWrapperKIV w;
  try {
    TDocumentXML LDocument;
    LDocument.ChargerOctets(LOctets);
    TSauvegardeurXML::LireXML(w.ValeurOptions(), LDocument.DocumentElement());
    w.Valider();
  } catch (const std::exception&) {
    std::abort();
  }
}

// A damaged file is gone and the record holds its defaults, whole.
void VerifierDefautsFO(const std::string& AChemin) {
  if (std::ifstream(AChemin)) return;
  TOptionsWrapperKIV w;
  w.Initialiser();
  for (auto e = w.ValeurOptions().GetEnumerator(); e.MoveNext();)
    if (!(w.ValeursParDefaut().GetAvecException(e.GetCurrent().PathProp) ==
          e.GetCurrent().ValeurProp))
      std::abort();
}

// The bytes as a tree: a tree that reads writes back to a document that
// reads to the same tree.
void VerifierArbreFO(const uint8_t* AOctets, size_t ATaille) {
  TProprietes p;
  TDocumentXML LDocument;
  try {
    LDocument.ChargerOctets(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
    if (!LDocument.DocumentElement()) return;
    TSauvegardeurXML::LireXML(p, LDocument.DocumentElement());
  } catch (const std::exception&) {
    return;
  }
  TDocumentXML LEcrit, LRelu;
  TSauvegardeurXML::EcrireXML(p, LEcrit.Nouveau(u"Options"));
  const UString LXml = LEcrit.DocumentElement().Xml();
  TProprietes r;
  try {
    LRelu.ChargerTexte(LXml);
    TSauvegardeurXML::LireXML(r, LRelu.DocumentElement());
  } catch (const std::exception&) {
    std::abort();
  }
  TDocumentXML LReecrit;
  TSauvegardeurXML::EcrireXML(r, LReecrit.Nouveau(u"Options"));
  if (LReecrit.DocumentElement().Xml() != LXml) std::abort();
}

void VerifierTexteEnsembleFO(const uint8_t* AOctets, size_t ATaille) {
  UString LTexte;
  for (size_t k = 0; k < ATaille; ++k) LTexte += char16_t(AOctets[k]);
  TProprietes::TypeByteSet s{}, r{};
  if (!TEncodageSetOf::DecoderChaineEnSetOf(LTexte, s)) return;
  UString LEncode;
  TEncodageSetOf::EncoderSetOfEnCHaine(LEncode, s);
  if (!TEncodageSetOf::DecoderChaineEnSetOf(LEncode, r) || r != s) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::string LChemin = DossierFO() + "/Options KIV_Fuzz_POD.xml";
  {
    std::ofstream f(LChemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(AOctets), static_cast<std::streamsize>(ATaille));
  }
  OptionsCorva() = KOptionsCorvaParDefaut;
  ChargerDepuisFichier<TOptionsWrapperKIV>();
  if (OptionsCorva().ImportEmploi.ModeExclusif > cImportExclusifAucunPourDebug) std::abort();
  if (OptionsCorva().optimisation.parametres_amelioration.Octets()[0] > 1) std::abort();
  VerifierFichierRestantFO(LChemin);
  VerifierDefautsFO(LChemin);
  std::remove(LChemin.c_str());
  VerifierArbreFO(AOctets, ATaille);
  VerifierTexteEnsembleFO(AOctets, ATaille);
  return 0;
}
