// The reading of "Livrets.xml".
#include "school/teaching/LivretsXml.h"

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

TS_RESOURCESTRING(RS_LivretsTropGrand,
                  u"Fichier des livrets scolaires trop volumineux (%d octets)");
TS_RESOURCESTRING(RS_LivretsIllisible, u"Fichier des livrets scolaires illisible : %s");
TS_RESOURCESTRING(RS_LivretsMalForme, u"Fichier des livrets scolaires mal formé, ligne %d : %s");

namespace livrets_xml {

// Keeps child elements only, in document order, so the indentation text and XML comments between
// them never shift the ranks that callers count from this list.
std::vector<TNoeudXML> ElementsFils(const TNoeudXML& ANoeud) {
  std::vector<TNoeudXML> r;
  for (TNoeudXML c = ANoeud.PremierFils(); c; c = c.FrereSuivant())
    if (c.TypeNoeud() == ELEMENT_NODE) r.push_back(c);
  return r;
}

// Ranks follow an item's position among the child elements, not among the items kept: LRang
// advances before the text is tested, so children reading "a", "" and "c" give items ranked 1 and
// 3.
TEnseignementLivretXml LireEnseignement(const TNoeudXML& ANoeud, int32_t ARang) {
  TEnseignementLivretXml e;
  e.Rang = ARang;
  e.MetaMatiere = ANoeud.Attribut(u"nom");
  int32_t LRang = 0;
  for (const TNoeudXML& i : ElementsFils(ANoeud)) {
    ++LRang;
    UString LTexte = LireTexteNoeud(i);
    if (!LTexte.empty()) e.Items.push_back({LRang, std::move(LTexte)});
  }
  return e;
}

TFiliereLivretXml LireFiliere(const TNoeudXML& ANoeud) {
  TFiliereLivretXml f;
  f.Nom = ANoeud.Attribut(u"nom");
  for (const TNoeudXML& g : ElementsFils(ANoeud)) {
    TGenreLivretXml LGenre;
    // On success the call has filled LGenre.Genre. On failure the whole subtree is dropped here,
    // before any of its teachings is read.
    if (!GenreEnseignementDeLibelle(g.Attribut(u"genre"), LGenre.Genre)) continue;
    // Restarts for each kind, so teachings are ranked within their kind and not across the whole
    // filiere.
    int32_t LRang = 0;
    for (const TNoeudXML& e : ElementsFils(g))
      LGenre.Enseignements.push_back(LireEnseignement(e, ++LRang));
    f.Genres.push_back(std::move(LGenre));
  }
  return f;
}

}  // namespace livrets_xml

std::vector<TFiliereLivretXml> LireLivrets(std::string_view AOctets) {
  if (AOctets.size() > KTailleMaximaleLivrets)
    throw EConvertError(Format(RS_LivretsTropGrand, {static_cast<int64_t>(AOctets.size())}));
  TDocumentXML LDocument;
  // Declared outside the try block because the handler below needs the line that ChargerOctets
  // reports through it.
  int32_t LLigne = 0;
  try {
    LDocument.ChargerOctets(AOctets, &LLigne);
  } catch (const EXMLDocError& e) {
    throw EXMLDocError(Format(RS_LivretsMalForme, {LLigne, e.Message()}));
  }
  std::vector<TFiliereLivretXml> r;
  for (const TNoeudXML& f : SelectionnerNoeuds(LDocument.Document(), u"//filiere"))
    r.push_back(livrets_xml::LireFiliere(f));
  return r;
}

std::optional<std::vector<TFiliereLivretXml>> ChargerLivrets(const UString& AFichier) {
  const std::string LChemin = VersUtf8(AFichier);
  struct stat e {};
  // A missing path, or one that is no regular file such as a directory, gives nothing rather than
  // an error. Failures after this point raise.
  if (SystemeFichiers().EtatChemin(LChemin, &e) != 0 || !S_ISREG(e.st_mode)) return std::nullopt;
  const uintmax_t LTaille = static_cast<uintmax_t>(e.st_size);
  // Refused before anything is read.
  if (LTaille > KTailleMaximaleLivrets)
    throw EConvertError(Format(RS_LivretsTropGrand, {static_cast<int64_t>(LTaille)}));
  TDescripteurFichier f(SystemeFichiers().Ouvrir(LChemin, O_RDONLY | O_CLOEXEC));
  std::string s(static_cast<size_t>(LTaille), '\0');
  // An open that failed and a read that failed end in the same error; the descriptor is tested
  // first, so LireTout is not called on an invalid one.
  if (!f.Valide() || !LireTout(f.Get(), s.data(), s.size()))
    throw EStreamError(Format(RS_LivretsIllisible, {AFichier}));
  return LireLivrets(s);
}

// Returns the one shared string by reference: assigning to it redirects later FichierLivrets
// calls, and emptying it restores the default.
UString& FichierLivretsEssai() {
  static UString LFichier;
  return LFichier;
}

UString FichierLivrets() {
  const UString& e = FichierLivretsEssai();
  return e.empty() ? TPath::RepertoireExecutable() + u"Livrets.xml" : e;
}

}  // namespace tessaron
