// Reading and building XML documents for the web-file declarations.
#include "school/textes/XmlUtilitaire.h"

#include <exception>
#include <string>

#include "foundation/noyau/Flux.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvPath.h"
#include "school/textes/HttpChaine.h"

namespace tessaron {

namespace {

// Static helpers find nodes by name, read their text or attributes and build new ones, while a
// derived class owns one document that it loads, re-roots and writes to disk. EnfantXU settles
// which node a name designates: the first child element of that name, or the node itself for an
// empty name. The typed attribute readers go through GetAttribut and leave the conversion to
// THttpChaine. The owning class asks FDocument for its root again at each read, so changes made
// through Document() are seen.
bool EstTexteBlancXU(const TNoeudXML& ANoeud) {
  if (ANoeud.TypeNoeud() != TEXT_NODE) return false;
  for (char16_t c : ANoeud.Valeur())
    if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') return false;
  return true;
}

// The search starts at ANoeud itself, so GetFirst passes the first child and GetNext the following
// sibling. Only elements match, and a nil start gives nil.
TNoeudXML SuivantNommeXU(TNoeudXML ANoeud, UStringView ANom) {
  for (; ANoeud; ANoeud = ANoeud.FrereSuivant())
    if (ANoeud.TypeNoeud() == ELEMENT_NODE && ANoeud.Nom() == ANom) return ANoeud;
  return {};
}

// The child named ANom, ANoeud itself for an empty name.
TNoeudXML EnfantXU(const TNoeudXML& ANoeud, UStringView ANom) {
  if (!ANoeud || ANom.empty()) return ANoeud;
  return SuivantNommeXU(ANoeud.PremierFils(), ANom);
}

// For an element, only its direct text and CDATA children are joined, in document order: "x", a
// child element holding "y", then "z" gives "xz". Another kind of node gives its own value.
UString TexteXU(const TNoeudXML& ANoeud) {
  if (ANoeud.TypeNoeud() != ELEMENT_NODE) return ANoeud.Valeur();
  UString r;
  for (TNoeudXML c = ANoeud.PremierFils(); c; c = c.FrereSuivant())
    if (c.TypeNoeud() == TEXT_NODE || c.TypeNoeud() == CDATA_SECTION_NODE) r += c.Valeur();
  return r;
}

UString SautsDeLigneCRLFXU(UStringView ATexte) {
  UString r;
  r.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const char16_t c = ATexte[i];
    if (c == u'\r' || c == u'\n') {
      r += u"\r\n";
      // Skips the LF of a CR LF pair, which would otherwise come out as two breaks.
      if (c == u'\r' && i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') ++i;
    } else {
      r += c;
    }
  }
  return r;
}

UString TexteAttributXU(const TValeurAttributXml& AValeur) {
  struct TVisiteur {
    UString operator()(const UString& s) const { return s; }
    UString operator()(int64_t v) const { return U(std::to_string(v)); }
    UString operator()(double v) const { return THttpChaine::DoubleToString(v); }
    UString operator()(bool v) const { return THttpChaine::BooleanToString(v); }
  };
  return std::visit(TVisiteur{}, AValeur);
}

TNoeudXML CreerNoeudAvecXU(const TNoeudXML& APere, UStringView ANom, TypeNoeudXML AType,
                           UStringView ATexte) {
  TNoeudXML r = TNoeudXML(APere).CreerFils(ELEMENT_NODE, ANom);
  // The element already exists here, so a text refused by the XML layer leaves it in place with an
  // empty content node instead of raising. A failure to create the element itself still reaches
  // the caller.
  try {
    r.CreerFils(AType, ATexte);
  } catch (const EXMLDocError&) {
    r.CreerFils(AType, u"");
  }
  return r;
}

// The same nodes under the declaration version "1.0", encoding "UTF-8".
TDocumentXML DocumentDeclareXU(const TDocumentXML& ASource) {
  TDocumentXML r;
  // Nouveau needs a root name, so a temporary root is made and removed at once, leaving room for
  // the root of ASource.
  r.Nouveau(u"r");
  TNoeudXML LDocument = r.Document();
  LDocument.SupprimerFils(r.DocumentElement());
  // The nodes keep their order. The source's own declaration is left out because r already has one
  // and XML allows only one.
  for (const TNoeudXML& c : ASource.Document().Enfants())
    if (!(c.TypeNoeud() == PROCESSING_INSTRUCTION_NODE && c.Nom() == u"xml"))
      LDocument.PlacerFils(c);
  return r;
}

}  // namespace

void TXmlUtilitaire::GetFirst(TNoeudXML& ANoeudCourant, const TNoeudXML& ANoeud, UStringView ANom) {
  ANoeudCourant = ANoeud ? SuivantNommeXU(ANoeud.PremierFils(), ANom) : TNoeudXML();
}

void TXmlUtilitaire::GetNext(TNoeudXML& ANoeudCourant, const TNoeudXML& ANoeud, UStringView ANom) {
  // The current node is the whole state of the loop. One that is nil or no longer a child of
  // ANoeud ends it, rather than walking the children of another parent.
  if (!ANoeudCourant || !ANoeud || ANoeudCourant.Parent() != ANoeud) {
    ANoeudCourant = {};
    return;
  }
  ANoeudCourant = SuivantNommeXU(ANoeudCourant.FrereSuivant(), ANom);
}

// An empty name does not mean the node itself here: it counts children of every kind, comments and
// CDATA included, except text nodes made only of blanks.
int32_t TXmlUtilitaire::GetNbrNoeuds(const TNoeudXML& ANoeud, UStringView ANom) {
  if (!ANoeud) return 0;
  int32_t r = 0;
  for (TNoeudXML c = ANoeud.PremierFils(); c; c = c.FrereSuivant())
    if (ANom.empty() ? !EstTexteBlancXU(c) : c.TypeNoeud() == ELEMENT_NODE && c.Nom() == ANom) ++r;
  return r;
}

bool TXmlUtilitaire::Existe(const TNoeudXML& ANoeud, UStringView ANom) {
  return static_cast<bool>(EnfantXU(ANoeud, ANom));
}

// Blanks count as content, but an element that holds only child elements has none.
bool TXmlUtilitaire::ExisteContenu(const TNoeudXML& ANoeud, UStringView ANom) {
  const TNoeudXML n = EnfantXU(ANoeud, ANom);
  return n && !TexteXU(n).empty();
}

bool TXmlUtilitaire::GetNoeud(TNoeudXML& ANoeud, const TNoeudXML& APere, UStringView ANom) {
  ANoeud = EnfantXU(APere, ANom);
  return static_cast<bool>(ANoeud);
}

bool TXmlUtilitaire::GetNoeudTexte(UString& ATexte, const TNoeudXML& ANoeud, UStringView ANom) {
  const TNoeudXML n = EnfantXU(ANoeud, ANom);
  ATexte = n ? SautsDeLigneCRLFXU(TexteXU(n)) : UString();
  return static_cast<bool>(n);
}

bool TXmlUtilitaire::GetAttribut(UString& AAttribut, const TNoeudXML& APere, UStringView ANom,
                                 UStringView ANomAttribut) {
  // Emptied first so that each failure below leaves an empty text. ANom and ANomAttribut must
  // therefore not be views into AAttribut.
  AAttribut.clear();
  const TNoeudXML n = EnfantXU(APere, ANom);
  // With an empty name the node may be a text or the document, so its type is tested before its
  // attributes are asked for.
  if (!n || n.TypeNoeud() != ELEMENT_NODE || !n.AAttribut(ANomAttribut)) return false;
  AAttribut = n.Attribut(ANomAttribut);
  return true;
}

bool TXmlUtilitaire::GetCardinalAttribut(uint32_t& AAttribut, const TNoeudXML& APere,
                                         UStringView ANom, UStringView ANomAttribut) {
  UString s;
  const bool r = GetAttribut(s, APere, ANom, ANomAttribut);
  // A present but unreadable value also gives 0, with true returned: "-7" sets 0 and answers true.
  // Only the result tells it from a missing attribute.
  AAttribut = r ? THttpChaine::StringToCardinal(s) : 0;
  return r;
}

bool TXmlUtilitaire::GetIntegerAttribut(int32_t& AAttribut, const TNoeudXML& APere,
                                        UStringView ANom, UStringView ANomAttribut) {
  UString s;
  const bool r = GetAttribut(s, APere, ANom, ANomAttribut);
  AAttribut = r ? THttpChaine::StringToInteger(s) : 0;
  return r;
}

bool TXmlUtilitaire::GetBooleanAttribut(bool& AAttribut, const TNoeudXML& APere, UStringView ANom,
                                        UStringView ANomAttribut) {
  UString s;
  const bool r = GetAttribut(s, APere, ANom, ANomAttribut);
  // Only a missing attribute defaults to true; a present "yes" reads as false, and the method
  // answers true.
  AAttribut = r ? THttpChaine::StringToBoolean(s) : true;
  return r;
}

TNoeudXML TXmlUtilitaire::AjouterNoeud(const TNoeudXML& APere, UStringView ANom) {
  return TNoeudXML(APere).CreerFils(ELEMENT_NODE, ANom);
}

TNoeudXML TXmlUtilitaire::CreerNoeudTexte(const TNoeudXML& APere, UStringView ANom,
                                          UStringView ATexte) {
  return CreerNoeudAvecXU(APere, ANom, TEXT_NODE, ATexte);
}

TNoeudXML TXmlUtilitaire::CreerNoeudCDATA(const TNoeudXML& APere, UStringView ANom,
                                          UStringView ATexte) {
  return CreerNoeudAvecXU(APere, ANom, CDATA_SECTION_NODE, ATexte);
}

bool TXmlUtilitaire::AjouterAttribut(const TNoeudXML& APere, UStringView ANom,
                                     UStringView ANomAttribut,
                                     const TValeurAttributXml& AAttribut) {
  // With an empty name the attribute is set on APere itself.
  TNoeudXML n = EnfantXU(APere, ANom);
  if (!n) return false;
  n.SetAttribut(ANomAttribut, TexteAttributXU(AAttribut));
  return true;
}

void TXmlUtilitaire::DetruireNoeud(const TNoeudXML& ANoeud, UStringView ANom) {
  const TNoeudXML n = EnfantXU(ANoeud, ANom);
  if (!n) return;
  // Removal goes through the parent, so a node that has none is left as it is.
  TNoeudXML LPere = n.Parent();
  if (LPere) LPere.SupprimerFils(n);
}

bool TXmlUtilitaire::ExisteNoeudsEnfants(const TNoeudXML& ANoeud) {
  return GetNbrNoeuds(ANoeud, u"") > 0;
}

bool TXmlUtilitaire::EstTailleCorrecte(UString& AChaine, int32_t ATailleMax,
                                       int32_t ATailleMaxDefaut) {
  // Only -1 selects the default; any other value of 0 or less lifts the limit. The sign is tested
  // before the cast to size_t, which would turn a negative limit into a huge one.
  const int32_t LTaille = ATailleMax == -1 ? ATailleMaxDefaut : ATailleMax;
  if (LTaille > 0 && AChaine.size() > size_t(LTaille)) AChaine.resize(size_t(LTaille));
  return true;
}

TXmlUtilitaireDonnee::TXmlUtilitaireDonnee(UStringView AChaine) {
  const UString LTexte = THttpChaine::SupprimerCaracteresInterditsXml(AChaine);
  // A text left empty by the filter is not parsed, so it gives a document without root instead of
  // a parse error.
  if (!LTexte.empty()) FDocument.ChargerTexte(LTexte);
  FRacine = FDocument.DocumentElement();
}

TXmlUtilitaireDonnee::TXmlUtilitaireDonnee(UStringView ANomFichier, bool AEstDocumentXml)
    : FEstDocumentXml(AEstDocumentXml) {
  std::string LOctets;
  if (!ANomFichier.empty() && LireFichierEntier(VersUtf8(ANomFichier), LOctets) && !LOctets.empty())
    FDocument.ChargerOctets(LOctets);
  if (AEstDocumentXml) FDocument = DocumentDeclareXU(FDocument);
  // Read last, because the declared copy above replaces the whole document.
  FRacine = FDocument.DocumentElement();
}

bool TXmlUtilitaireDonnee::GetRacine(TNoeudXML& ARacine) const {
  ARacine = FDocument.DocumentElement();
  return ARacine.EstNil();
}

TNoeudXML TXmlUtilitaireDonnee::CreerRacine(UStringView ANom) {
  TNoeudXML LDocument = FDocument.Document();
  // A document has a single root element, so the former one goes first; other top-level nodes,
  // such as comments, stay.
  if (TNoeudXML LAncienne = FDocument.DocumentElement()) LDocument.SupprimerFils(LAncienne);
  if (FEstDocumentXml && LDocument.NombreFils() == 0)
    FRacine = FDocument.Nouveau(ANom);
  else
    FRacine = LDocument.CreerFils(ELEMENT_NODE, ANom);
  return FRacine;
}

UString TXmlUtilitaireDonnee::Str() const {
  return FDocument.Xml();
}

UString TXmlUtilitaireDonnee::NoeudToStr(UStringView ANomNoeud) const {
  const TNoeudXML LRacine = FDocument.DocumentElement();
  if (!LRacine) return {};
  // Calls SuivantNommeXU directly, so an empty name finds nothing here instead of designating the
  // root.
  const TNoeudXML n = SuivantNommeXU(LRacine.PremierFils(), ANomNoeud);
  return n ? n.Xml() : UString();
}

void TXmlUtilitaireDonnee::Sauver(UStringView AChemin) const {
  try {
    const TNoeudXML LRacine = FDocument.DocumentElement();
    const IPtr<IInformationApplication> LInfo = GetInformationApplication();
    if (!LRacine || !LInfo) return;
    const UString LDonnees = LInfo->GetRepertoireDonnees();
    if (LDonnees.empty()) return;
    // The folder and then the file name, which comes from the document's root, are each checked
    // against their parent folder. A refusal that raises ends in the catch below.
    const UString LDossier = AChemin.empty() ? LDonnees : TPath::CheminVerifie(LDonnees, AChemin);
    if (!TDirectory::CreateDirectory(LDossier)) return;
    const UString LFichier = TPath::CheminVerifie(LDossier, LRacine.Nom() + u".xml");
    // Opened only after all the checks, since fmCreate replaces a file that is already there.
    TFileStream LFlux(VersUtf8(LFichier), fmCreate);
    EnregistrerDocumentXml(FDocument, LFlux);
  } catch (const std::exception&) {
    // Saving is best effort: a refused name or a failed write leaves nothing.
  }
}

}  // namespace tessaron
