// The reading of "Programmes.xml".
#include "school/teaching/ProgrammesXml.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/XMLUtils.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ProgrammesTropGrand,
                  u"Fichier des programmes officiels trop volumineux (%d octets)");
TS_RESOURCESTRING(RS_ProgrammesIllisible, u"Fichier des programmes officiels illisible : %s");
TS_RESOURCESTRING(RS_ProgrammesMalForme,
                  u"Fichier des programmes officiels mal formé, ligne %d : %s");
TS_RESOURCESTRING(RS_ProgrammesTypeDocument,
                  u"Fichier des programmes officiels refusé : déclaration de type de document");

namespace programmes_xml {

std::vector<TNoeudXML> ElementsFils(const TNoeudXML& ANoeud) {
  std::vector<TNoeudXML> r;
  // Text, comments and other nodes between the elements are passed over, so indentation in the
  // file never counts as a part, chapter or lesson.
  for (TNoeudXML c = ANoeud.PremierFils(); c; c = c.FrereSuivant())
    if (c.TypeNoeud() == ELEMENT_NODE) r.push_back(c);
  return r;
}

TLeconProgramme LireLecon(const TNoeudXML& ANoeud) {
  TLeconProgramme l;
  l.Libelle = ANoeud.Attribut(u"Libelle");
  // The flag tells a missing description from an empty one, as both leave an empty Descriptif.
  l.AvecDescriptif = ANoeud.AAttribut(u"Descriptif");
  if (l.AvecDescriptif) l.Descriptif = ANoeud.Attribut(u"Descriptif");
  return l;
}

TChapitreProgramme LireChapitre(const TNoeudXML& ANoeud) {
  TChapitreProgramme c;
  c.Libelle = ANoeud.Attribut(u"Libelle");
  for (const TNoeudXML& l : ElementsFils(ANoeud)) {
    // One level of grouping is flattened in place: lessons A, B holding B1 and B2, then C give A,
    // B1, B2, C. B's own label and description are dropped, and element children of B1 are not
    // looked at.
    const std::vector<TNoeudXML> LFils = ElementsFils(l);
    if (LFils.empty()) {
      c.Lecons.push_back(LireLecon(l));
      continue;
    }
    for (const TNoeudXML& f : LFils) c.Lecons.push_back(LireLecon(f));
  }
  return c;
}

TMatiereProgramme LireMatiere(const TNoeudXML& ANoeud) {
  TMatiereProgramme m;
  m.Libelle = ANoeud.Attribut(u"Libelle");
  m.TitreProgramme = ANoeud.Attribut(u"TitreProgramme");
  m.Filiere = ANoeud.Attribut(u"Filiere");
  // From here down an element's role comes from its depth and not its name: children of the
  // subject are parts, their children chapters.
  for (const TNoeudXML& p : ElementsFils(ANoeud)) {
    TPartieProgramme LPartie;
    LPartie.Libelle = p.Attribut(u"Libelle");
    for (const TNoeudXML& c : ElementsFils(p)) LPartie.Chapitres.push_back(LireChapitre(c));
    m.Parties.push_back(std::move(LPartie));
  }
  return m;
}

}  // namespace programmes_xml

std::vector<TNiveauProgramme> LireProgrammes(std::string_view AOctets) {
  using namespace programmes_xml;
  // Content of exactly KTailleMaximaleProgrammes, 16777216 bytes, is still accepted.
  if (AOctets.size() > KTailleMaximaleProgrammes)
    throw EConvertError(Format(RS_ProgrammesTropGrand, {static_cast<int64_t>(AOctets.size())}));
  TDocumentXML LDocument;
  int32_t LLigne = 0;
  try {
    // LLigne receives the line of the fault, which the handler puts in the message. The exception
    // keeps its type, so callers can tell bad XML from a refused file.
    LDocument.ChargerOctets(AOctets, &LLigne);
  } catch (const EXMLDocError& e) {
    throw EXMLDocError(Format(RS_ProgrammesMalForme, {LLigne, e.Message()}));
  }
  // A document type stands beside the root element, as a child of the document node, so looking at
  // this level is enough.
  for (TNoeudXML n = LDocument.Document().PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == DOCUMENT_TYPE_NODE)
      throw EConvertError(Charger(RS_ProgrammesTypeDocument));
  std::vector<TNiveauProgramme> r;
  // A fixed path: the labels the callers look for are compared in code.
  for (const TNoeudXML& n : SelectionnerNoeuds(LDocument.Document(), u"//PROGRAMMES/NIVEAU")) {
    TNiveauProgramme LNiveau;
    LNiveau.Libelle = n.Attribut(u"Libelle");
    // Unlike the levels below, subjects are chosen by name: another element under NIVEAU is
    // skipped.
    for (const TNoeudXML& m : ElementsFils(n))
      if (m.Nom() == u"MATIERE") LNiveau.Matieres.push_back(LireMatiere(m));
    r.push_back(std::move(LNiveau));
  }
  return r;
}

std::optional<std::vector<TNiveauProgramme>> ChargerProgrammes(const UString& AFichier) {
  const std::string LChemin = VersUtf8(AFichier);
  struct stat e {};
  // A failed status call, or a path naming a directory or other special file, gives "no file" and
  // not an error.
  if (SystemeFichiers().EtatChemin(LChemin, &e) != 0 || !S_ISREG(e.st_mode)) return std::nullopt;
  const uintmax_t LTaille = static_cast<uintmax_t>(e.st_size);
  // Refused before anything is read.
  if (LTaille > KTailleMaximaleProgrammes)
    throw EConvertError(Format(RS_ProgrammesTropGrand, {static_cast<int64_t>(LTaille)}));
  TDescripteurFichier f(SystemeFichiers().Ouvrir(LChemin, O_RDONLY | O_CLOEXEC));
  std::string s(static_cast<size_t>(LTaille), '\0');
  // The buffer has the size read from the status, and the descriptor must be valid before it is
  // used. An empty file asks for no bytes, and its empty text goes on to the parser.
  if (!f.Valide() || !LireTout(f.Get(), s.data(), s.size()))
    throw EStreamError(Format(RS_ProgrammesIllisible, {AFichier}));
  return LireProgrammes(s);
}

UString& FichierProgrammesEssai() {
  // One string for the whole program, returned by reference: a path assigned through it holds for
  // later calls of FichierProgrammes until it is emptied again.
  static UString LFichier;
  return LFichier;
}

UString FichierProgrammes() {
  const UString& e = FichierProgrammesEssai();
  return e.empty() ? TPath::RepertoireExecutable() + u"Programmes.xml" : e;
}

UString DescriptifEnLibelle(UStringView ADescriptif) {
  UString r;
  r.reserve(ADescriptif.size());
  for (size_t i = 0; i < ADescriptif.size(); ++i) {
    const char16_t c = ADescriptif[i];
    if (c == u'\r') {
      // The LF of a CR LF is skipped here so that the pair gives one break: "a", CR LF, "b", CR,
      // "c" becomes "a<br/>b<br/>c". An LF followed by a CR gives two.
      if (i + 1 < ADescriptif.size() && ADescriptif[i + 1] == u'\n') ++i;
      r += u"<br/>";
    } else if (c == u'\n') {
      r += u"<br/>";
    } else {
      r += c;
    }
  }
  return r;
}

}  // namespace tessaron
