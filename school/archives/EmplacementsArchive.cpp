// The locations of the archives: archiving and restoring sides.
#include "school/archives/EmplacementsArchive.h"

#include <sys/stat.h>

#include "database/FichiersBase.h"
#include "database/NetBase.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/archives/CompresseurArchive.h"
#include "school/archives/EmplacementPhotos.h"
#include "school/archives/RessourcesArchives.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "service/base/ListeNetBases.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_ARCAjoutBaseImpossible,
                  u"Les fichiers de la base %s n'ont pu être ajoutés à l'archive");

// Folds ASCII letters only: 'A' (65) becomes 'a' (97), and accented letters stay as they are. One
// character gives one character, so positions in the text do not shift.
char16_t MinEmpl(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

// Every occurrence of AAncien in ATexte replaced by ANouveau, without regard to case.
UString RemplacerSansCasseEmpl(const UString& ATexte, const UString& AAncien,
                               const UString& ANouveau) {
  // An empty pattern would match everywhere without advancing i, and the loop below would never
  // end.
  if (AAncien.empty()) return ATexte;
  UString r;
  size_t i = 0;
  while (i < ATexte.size()) {
    // The length is checked first, so the comparison never reads past the end of the text.
    bool LTrouve = i + AAncien.size() <= ATexte.size();
    for (size_t k = 0; LTrouve && k < AAncien.size(); ++k)
      LTrouve = MinEmpl(ATexte[i + k]) == MinEmpl(AAncien[k]);
    if (LTrouve) {
      r += ANouveau;
      // Skips the matched text in the source. What was inserted is not searched again: "aXbx" with
      // "x" replaced by "yy" gives "ayybyy".
      i += AAncien.size();
    } else {
      r += ATexte[i++];
    }
  }
  return r;
}

UString RemplacerEmpl(const UString& ATexte, const UString& AAncien, const UString& ANouveau) {
  if (AAncien.empty()) return ATexte;
  UString r = ATexte;
  // Case counts here. The position moves past the inserted text, so a replacement that contains
  // the pattern, such as ".a" by ".ab", still ends.
  for (size_t p = 0; (p = r.find(AAncien, p)) != UString::npos; p += ANouveau.size())
    r.replace(p, AAncien.size(), ANouveau);
  return r;
}

UString AvecAntiObliquesEmpl(UString ATexte) {
  for (char16_t& c : ATexte)
    if (c == u'/') c = u'\\';
  return ATexte;
}

// The result includes the dot. A dot in a folder does not count: "a.b/c" gives an empty text,
// "a/b.zip" gives ".zip". Only "/" is taken as a separator, the form used in entry names.
UString ExtensionEmpl(const UString& ANom) {
  const size_t p = ANom.find_last_of(u"./");
  if (p == UString::npos || ANom[p] != u'.') return {};
  return ANom.substr(p);
}

void CollecterEmplacementsEmpl(const TNoeudXML& ANoeud, std::vector<TNoeudXML>& ANoeuds) {
  if (ANoeud.TypeNoeud() != ELEMENT_NODE) return;
  // The starting node itself may carry the attribute, and a parent comes before its children. An
  // element without it is still searched below.
  if (ANoeud.AAttribut(u"Emplacement")) ANoeuds.push_back(ANoeud);
  for (TNoeudXML f = ANoeud.PremierFils(); f; f = f.FrereSuivant())
    CollecterEmplacementsEmpl(f, ANoeuds);
}

// The static is built at the first call, so a factory can be registered whatever the
// initialisation order of the other units. It is returned by reference because
// DefinirFabriqueEmplacementPhotos assigns to it.
TFabriqueEmplacementPhotos& FabriquePhotosEmpl() {
  static TFabriqueEmplacementPhotos LFabrique;
  return LFabrique;
}

}  // namespace

// Null when no such extension is registered; the callers here test for it and then archive nothing
// from that source.
IPtr<IContexteArchivesServeur> ContexteArchivesServeur() {
  return GetExtensionTypee<IContexteArchivesServeur>();
}

// --- TElementDescriptif

TElementDescriptif& TElementDescriptif::AjouterElement(const UString& ANom) {
  // The vector holds pointers, so the returned reference survives later additions. It ends when
  // the parent is emptied or destroyed.
  FEnfants.push_back(std::make_unique<TElementDescriptif>(ANom));
  return *FEnfants.back();
}

// A name already present gets the new value in its old place, since XML forbids two attributes of
// the same name on one element. New names keep the order of the calls.
void TElementDescriptif::SetAttribut(const UString& ANom, const UString& AValeur) {
  for (auto& a : FAttributs)
    if (a.first == ANom) {
      a.second = AValeur;
      return;
    }
  FAttributs.emplace_back(ANom, AValeur);
}

namespace {

void EchapperEmpl(std::string& AXml, const UString& ATexte, bool AAttribut) {
  // Working byte by byte is correct in UTF-8: every character escaped here is ASCII, and the bytes
  // of longer sequences are all 0x80 or above.
  for (char c : VersUtf8(ATexte)) {
    switch (c) {
      case '&':
        AXml += "&amp;";
        break;
      case '<':
        AXml += "&lt;";
        break;
      case '>':
        AXml += "&gt;";
        break;
      case '"':
        // Attribute values are written between double quotes, so a quote would end them; in
        // element text it is harmless.
        AXml += AAttribut ? "&quot;" : "\"";
        break;
      case '\r':
        // Escaped in text as well, because an XML parser turns a bare carriage return into a line
        // feed.
        AXml += "&#13;";
        break;
      case '\n':
        // In an attribute a parser would read a bare line feed or tab as a space; the character
        // reference keeps it.
        AXml += AAttribut ? "&#10;" : "\n";
        break;
      case '\t':
        AXml += AAttribut ? "&#9;" : "\t";
        break;
      default:
        AXml += c;
    }
  }
}

}  // namespace

// Writes the element and, by recursion, its children one level deeper, with four spaces per level.
void TElementDescriptif::Ecrire(std::string& AXml, int ANiveau) const {
  AXml.append(static_cast<size_t>(ANiveau) * 4, ' ');
  // Names go out unescaped, so callers must give valid XML names. Only attribute values and text
  // are escaped.
  AXml += '<' + VersUtf8(FNom);
  for (const auto& [n, v] : FAttributs) {
    AXml += ' ' + VersUtf8(n) + "=\"";
    EchapperEmpl(AXml, v, true);
    AXml += '"';
  }
  if (FEnfants.empty() && FTexte.empty()) {
    AXml += "/>\r\n";
    return;
  }
  AXml += '>';
  // The text is written only for an element without children, and with no space or line break
  // around it, so it reads back exactly. An element that has children shows only them.
  if (FEnfants.empty()) {
    EchapperEmpl(AXml, FTexte, false);
  } else {
    AXml += "\r\n";
    for (const auto& e : FEnfants) e->Ecrire(AXml, ANiveau + 1);
    AXml.append(static_cast<size_t>(ANiveau) * 4, ' ');
  }
  AXml += "</" + VersUtf8(FNom) + ">\r\n";
}

// The declared encoding must stay the one produced by VersUtf8 in Ecrire.
std::string TElementDescriptif::EnXml() const {
  std::string r = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";
  Ecrire(r, 0);
  return r;
}

// --- TEmplacementAArchiver

TEmplacementAArchiver::~TEmplacementAArchiver() {
  LibererStream();
}

void TEmplacementAArchiver::LibererStream() {
  // Deletes only a stream this location owns. The pointer is cleared in both cases, so a second
  // call does nothing.
  if (FGestionMemoire) delete FStreamExtrait;
  FStreamExtrait = nullptr;
}

void TEmplacementAArchiver::SetStreamExtrait(TStream* AFlux) {
  // Must come before FGestionMemoire changes, as it uses the old value to decide whether the
  // previous stream is deleted. From here on the caller keeps the ownership of AFlux.
  LibererStream();
  FStreamExtrait = AFlux;
  FGestionMemoire = false;
}

std::unique_ptr<TStream> TEmplacementAArchiver::DetacherStreamExtrait() {
  // A stream lent by the caller is not handed out as owned, which would delete it twice.
  if (!FGestionMemoire) return nullptr;
  std::unique_ptr<TStream> r(FStreamExtrait);
  // Cleared so that the destructor does not delete what the caller now owns.
  FStreamExtrait = nullptr;
  return r;
}

// By default a bare element without "Emplacement", for which ExecuteExtraction finds no node to
// handle.
void TEmplacementAArchiver::AjouterAuDescriptif(TElementDescriptif& AParent) {
  AParent.AjouterElement(GetNomNoeud());
}

// Common walk of the restoring side: finds the element of this location, collects its nodes with
// an "Emplacement", passes each one to the method of the current mode and finishes with
// TerminerParcours. Derived classes change the steps, not the walk.
void TEmplacementAArchiver::ExecuteExtraction(TCvAbUnZipper& AUnZipper, const TNoeudXML& ARacine,
                                              TypeParcoursExtraction AType) {
  if (AType == TPE_PourAnalyseCoherence) return;
  TNoeudXML LElement;
  const UString LNom = GetNomNoeud();
  // Looks only at direct children of the root, with the exact name, and stops at the first one.
  for (TNoeudXML f = ARacine.PremierFils(); f && !LElement; f = f.FrereSuivant())
    if (f.TypeNoeud() == ELEMENT_NODE && f.Nom() == LNom) LElement = f;
  // An archive without this location is normal; TerminerParcours is not called either.
  if (!LElement) return;
  std::vector<TNoeudXML> LNoeuds;
  CollecterEmplacementsEmpl(LElement, LNoeuds);
  for (const TNoeudXML& n : LNoeuds) {
    const UString LEmplacement = n.Attribut(u"Emplacement");
    switch (AType) {
      case TPE_PourExtraction:
        ExtraireNoeud(AUnZipper, n, LEmplacement);
        break;
      case TPE_PourMiseTags:
        MettreTagsNoeud(AUnZipper, n, LEmplacement);
        break;
      case TPE_PourSimulation:
        SimulerExtractionNoeud(AUnZipper, n, LEmplacement);
        break;
      // Never reached, since this mode returns at the top; it keeps the switch complete.
      case TPE_PourAnalyseCoherence:
        break;
    }
  }
  // Called once per walk with the element of the location, not with the last node, even when no
  // node had an "Emplacement".
  TerminerParcours(AType, LElement);
}

// This method and the two below differ only by the mode they pass on. Derived classes override
// them to filter nodes and then call back here.
void TEmplacementAArchiver::ExtraireNoeud(TCvAbUnZipper& AUnZipper, const TNoeudXML& ANoeud,
                                          const UString& AEmplacement) {
  ExtraireFichiers(AUnZipper, ANoeud, AEmplacement, TPE_PourExtraction);
}
void TEmplacementAArchiver::MettreTagsNoeud(TCvAbUnZipper& AUnZipper, const TNoeudXML& ANoeud,
                                            const UString& AEmplacement) {
  ExtraireFichiers(AUnZipper, ANoeud, AEmplacement, TPE_PourMiseTags);
}
void TEmplacementAArchiver::SimulerExtractionNoeud(TCvAbUnZipper& AUnZipper,
                                                   const TNoeudXML& ANoeud,
                                                   const UString& AEmplacement) {
  ExtraireFichiers(AUnZipper, ANoeud, AEmplacement, TPE_PourSimulation);
}

// Two masks are needed, one for files a folder down and one for files directly in the location:
// "Lot" gives "Lot\*\*.*" and "Lot\*.*".
std::vector<UString> TEmplacementAArchiver::Masques(const TNoeudXML&,
                                                    const UString& AEmplacement) const {
  return {AEmplacement + u"\\*\\*.*", AEmplacement + u"\\*.*"};
}

UString TEmplacementAArchiver::RenommerFichierExtrait(const UString& ANom, const UString& AAncien,
                                                      const UString& ANouveau) {
  const UString LExtension = ExtensionEmpl(ANom);
  // The extension is set apart so that the replacement cannot touch it: with "abc" replaced by
  // "xyz", "ABC/doc.abc" becomes "xyz/doc.abc".
  const UString LReste = ANom.substr(0, ANom.size() - LExtension.size());
  // Both parts are first put in the form of entry names, since the descriptor writes its paths
  // with backslashes.
  return RemplacerSansCasseEmpl(LReste, NomEntreeArchiveNormalise(AAncien),
                                NomEntreeArchiveNormalise(ANouveau)) +
         LExtension;
}

void TEmplacementAArchiver::ExtraireFichiers(TCvAbUnZipper& AUnZipper, const TNoeudXML& ANoeud,
                                             const UString& AEmplacement,
                                             TypeParcoursExtraction AType) {
  const bool LFlux = FDestinationExtraction == KDestinationStream;
  // A simulation only announces file names, and a stream destination produces none.
  if (AType == TPE_PourAnalyseCoherence || (AType == TPE_PourSimulation && LFlux)) return;
  // Drops the tags of the previous node or location, which would otherwise be extracted again
  // here. After a tagging pass over several nodes, the tags of the last one remain.
  AUnZipper.EffacerTags();
  if (!LFlux) {
    AUnZipper.SetBaseDirectory(FDestinationExtraction);
  } else if (FGestionMemoire) {
    // An owned stream is made anew for each node, so after the walk it holds the content of the
    // last one. A stream lent by the caller is kept.
    LibererStream();
    FStreamExtrait = new TMemoryStream();
  }
  for (const UString& m : Masques(ANoeud, AEmplacement)) AUnZipper.TaggerMasque(m);
  // A tagging pass stops here and leaves the tags set in AUnZipper for the caller.
  if (AType == TPE_PourMiseTags) return;
  UString LAncien, LNouveau;
  PartiesRenommage(ANoeud, AEmplacement, LAncien, LNouveau);
  try {
    for (size_t i : AUnZipper.EntreesTaggees()) {
      if (LFlux) {
        // A lent stream may be null; nothing is read then.
        if (!FStreamExtrait) return;
        // The entry is read whole, with FTailleMaxMemoire as its limit, before anything is
        // written, so a failed read leaves the stream untouched.
        const std::string LContenu = AUnZipper.LireEntree(i, FTailleMaxMemoire);
        FStreamExtrait->WriteBuffer(LContenu.data(), static_cast<int64_t>(LContenu.size()));
        FNomFichierExtrait = AUnZipper.NomEntree(i);
        // Only the first tagged entry goes into the stream; any others are ignored.
        return;
      }
      UString LNom = AUnZipper.NomEntree(i);
      // The name is worked out before the two modes part, so a simulation announces the very names
      // that an extraction would write.
      if (DoitRenommer(LNouveau)) LNom = RenommerFichierExtrait(LNom, LAncien, LNouveau);
      if (AType == TPE_PourExtraction)
        AUnZipper.ExtraireEntree(i, LNom);
      else
        AUnZipper.SimulerEntree(i, LNom);
    }
  } catch (...) {
    // An owned stream is deleted so that DetacherStreamExtrait cannot return an incomplete result.
    // A lent one is only forgotten.
    LibererStream();
    throw;
  }
}

// --- TEmplacementAArchiver_Base

TEmplacementAArchiver_Base::TEmplacementAArchiver_Base(UString ANomBase,
                                                       uint32_t AIdentificateurBase)
    : FNomBase(std::move(ANomBase)), FIdentificateurBase(AIdentificateurBase) {}

// FNomBase and the two renaming fields stay empty, so the entries keep their names.
PEmplacementAArchiver TEmplacementAArchiver_Base::CreateForExtraction() {
  return PEmplacementAArchiver(new TEmplacementAArchiver_Base());
}

// The two parts are independent: an empty name keeps the base's name, and an empty extension keeps
// the extension.
PEmplacementAArchiver TEmplacementAArchiver_Base::CreateForExtractionAvecInfos(
    const UString& ANouveauNomBase, const UString& ANouvelleExtension) {
  auto r = std::unique_ptr<TEmplacementAArchiver_Base>(new TEmplacementAArchiver_Base());
  r->FNouveauNomBase = ANouveauNomBase;
  r->FNouvelleExtension = ANouvelleExtension;
  return r;
}

void TEmplacementAArchiver_Base::Initialiser(TCompresseurAbZipper& ACompresseur) {
  ACompresseur.SetBaseDirectory(TPath::ExtractFilePath(FNomBase));
}

void TEmplacementAArchiver_Base::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
  IPtr<IListeNetBases> LListe = GetExtensionTypee<IListeNetBases>();
  TNetBase* LNetBase = LListe ? LListe->NetBaseDeRang(0) : nullptr;
  // Only the base of rank 0 is looked at, and only when it is loaded from this very file. In every
  // other case the files on disk are archived as they stand.
  if (LNetBase && LNetBase->EstChargee() &&
      TPath::MemeNomFichier(LNetBase->GetChemin(), FNomBase)) {
    IPtr<IErreur> e;
    if (FBaseEnMemoireParStream) {
      TMemoryStream m;
      // Writes the loaded state directly into the archive without saving the file on disk. This
      // path returns early, so the companion and user files are not added by it.
      LNetBase->EcrireDansFlux(&m, nullptr, e);
      if (e) e->CreerException()->Relancer();
      ACompresseur.AjouterFichierDepuisStream(FNomBase, m, true);
      return;
    }
    // Saves first so that the files copied below hold the current state of the loaded base rather
    // than its last saved one.
    LNetBase->EnregistrerBase({}, e, 1, nullptr);
    // The error object becomes an exception, which makes LancerConstruction abandon the archive.
    if (e) e->CreerException()->Relancer();
  }
  // Unlike the annexed folders, which may be missing, the base is required: a failure here stops
  // the whole construction.
  if (!TNetBaseFichiers::AjouterBaseAuZip(FNomBase, &ACompresseur, FAvecFichiersUtilisateurs))
    throw Exception(Format(RS_ARCAjoutBaseImpossible, {FNomBase}));
}

void TEmplacementAArchiver_Base::AjouterAuDescriptif(TElementDescriptif& AParent) {
  TElementDescriptif& e = AParent.AjouterElement(GetNomNoeud());
  // Keeps the file name without folder or extension: "/d/Lycee.kiv" gives "Lycee". The masks and
  // the renaming on restoring are built from this text.
  e.SetAttribut(u"Emplacement", TPath::ChangeFileExt(TPath::ExtractFileName(FNomBase), u""));
  e.SetAttribut(u"Identificateur", DepuisUtf8(std::to_string(FIdentificateurBase)));
}

std::vector<UString> TEmplacementAArchiver_Base::Masques(const TNoeudXML&,
                                                         const UString& AEmplacement) const {
  // The first mask has no backslash because the base's files share its name rather than a folder:
  // "Lycee" gives "Lycee*.*", and "Lycee\UTILISATEURS\*.*" for the user files.
  return {AEmplacement + u"*.*", AEmplacement + u"\\UTILISATEURS\\*.*"};
}

void TEmplacementAArchiver_Base::PartiesRenommage(const TNoeudXML&, const UString& AEmplacement,
                                                  UString& AAncien, UString& ANouveau) const {
  AAncien = AEmplacement;
  // Without a new name both parts are equal, so replacing one by the other changes nothing.
  ANouveau = FNouveauNomBase.empty() ? AEmplacement : FNouveauNomBase;
}

// The argument is not enough here: a change of extension alone must also go through
// RenommerFichierExtrait.
bool TEmplacementAArchiver_Base::DoitRenommer(const UString&) const {
  return !FNouveauNomBase.empty() || !FNouvelleExtension.empty();
}

UString TEmplacementAArchiver_Base::RenommerFichierExtrait(const UString& ANom,
                                                           const UString& AAncien,
                                                           const UString& ANouveau) {
  // Name first, extension second. The base class leaves the extension alone, so the second step
  // still sees the one found in the archive.
  UString r = FNouveauNomBase.empty()
                  ? ANom
                  : TEmplacementAArchiver::RenommerFichierExtrait(ANom, AAncien, ANouveau);
  const UString LExtension = ExtensionEmpl(r);
  if (LExtension.empty() || FNouvelleExtension.empty() || LExtension == FNouvelleExtension)
    return r;
  UString LMin = LExtension;
  for (char16_t& c : LMin) c = MinEmpl(c);
  // Only these three extensions give way to the new one, whatever their case; a companion such as
  // ".cfg" keeps its own.
  if (LMin != u".kiv" && LMin != u".qrv" && LMin != u".zvt") return r;
  // LExtension is passed in its original case because RemplacerEmpl compares exactly: "Lycee.KIV"
  // with ".qrv" as the new extension gives "Lycee.qrv".
  return RemplacerEmpl(r, LExtension, FNouvelleExtension);
}

// True tells the caller to skip the node, and the anomaly has then already been written to the
// journal.
bool TEmplacementAArchiver_Base::RestaurationSansDestination(const UString& AEmplacement) {
  if (!DestinationExtraction().empty()) return false;
  // No folder to restore into: the process's current folder is never taken for one.
  JournaliserArchive(Charger(RS_ARCAnomalie), Format(RS_ARCBaseHebergementIgnoree, {AEmplacement}),
                     Charger(RS_ARCTitreExtraction));
  return true;
}

void TEmplacementAArchiver_Base::ExtraireNoeud(TCvAbUnZipper& AUnZipper, const TNoeudXML& ANoeud,
                                               const UString& AEmplacement) {
  if (!RestaurationSansDestination(AEmplacement))
    TEmplacementAArchiver::ExtraireNoeud(AUnZipper, ANoeud, AEmplacement);
}

void TEmplacementAArchiver_Base::SimulerExtractionNoeud(TCvAbUnZipper& AUnZipper,
                                                        const TNoeudXML& ANoeud,
                                                        const UString& AEmplacement) {
  // Tests the folder directly instead of calling RestaurationSansDestination, so a simulation
  // leaves no line in the journal.
  if (!DestinationExtraction().empty())
    TEmplacementAArchiver::SimulerExtractionNoeud(AUnZipper, ANoeud, AEmplacement);
}

// --- The folders of the external-file kinds

TEmplacementAArchiverGenre::TEmplacementAArchiverGenre(uint32_t AGenre, UString ANomNoeud,
                                                       uint32_t AIdentificateurBase,
                                                       bool APourExtraction)
    : FGenre(AGenre), FNomNoeud(std::move(ANomNoeud)), FIdentificateurBase(AIdentificateurBase) {
  // RepertoireRacine reads FGenre, which the initialiser list has already set. When archiving, the
  // destination is left unset.
  if (APourExtraction) SetDestinationExtraction(RepertoireRacine());
}

UString TEmplacementAArchiverGenre::RepertoireRacine() const {
  return TConfigurationFichierExterneSCO::RepertoireRacinePrincipal(FGenre);
}

// Relative to RepertoireRacine. The same text finds the folder when archiving and becomes the
// "Emplacement" of the descriptor.
UString TEmplacementAArchiverGenre::SousRepertoire() const {
  return TConfigurationFichierExterneSCO::SousRepertoire(FGenre, FIdentificateurBase);
}

void TEmplacementAArchiverGenre::Initialiser(TCompresseurAbZipper&) {
  // Forgets the result of an earlier construction by the same builder.
  FAjoute = false;
}

void TEmplacementAArchiverGenre::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
  const UString LRacine = RepertoireRacine();
  const UString LSous = SousRepertoire();
  // A base without files of this kind is normal: nothing is added, no error is raised and no
  // element is written.
  if (LRacine.empty() || LSous.empty() || !TDirectory::Exists(TPath::Make(LRacine, LSous))) return;
  ACompresseur.SetBaseDirectory(LRacine);
  FAjoute = ACompresseur.AjouterFichiersAvecFiltre(LSous + u"/", u"*", true, {}) > 0;
}

void TEmplacementAArchiverGenre::AjouterAuDescriptif(TElementDescriptif& AParent) {
  // Keeps the descriptor true to the content: an empty folder is not announced, and restoring then
  // skips this location.
  if (!FAjoute) return;
  AParent.AjouterElement(GetNomNoeud())
      .SetAttribut(u"Emplacement", AvecAntiObliquesEmpl(SousRepertoire()));
}

TEmplacementAArchiver_Courriers::TEmplacementAArchiver_Courriers(bool APourExtraction)
    : TEmplacementAArchiverGenre(GFEX_Courrier, u"Courriers", 0, APourExtraction) {}

std::vector<UString> TEmplacementAArchiver_Courriers::Masques(const TNoeudXML& ANoeud,
                                                              const UString& AEmplacement) const {
  UString LEmplacement = AEmplacement;
  // The base class adds its own backslash: without this step "Courriers\" would give
  // "Courriers\\*.*" instead of "Courriers\*.*". One trailing separator is removed.
  if (!LEmplacement.empty() && (LEmplacement.back() == u'\\' || LEmplacement.back() == u'/'))
    LEmplacement.pop_back();
  return TEmplacementAArchiverGenre::Masques(ANoeud, LEmplacement);
}

TEmplacementAArchiver_Archives::TEmplacementAArchiver_Archives(uint32_t AIdentificateurBase,
                                                               bool APourExtraction)
    : TEmplacementAArchiverGenre(GFEX_CourrierArchive, u"Archives", AIdentificateurBase,
                                 APourExtraction) {}

void TEmplacementAArchiver_Archives::AjouterAuDescriptif(TElementDescriptif& AParent) {
  if (!Ajoute()) return;
  TElementDescriptif& e = AParent.AjouterElement(GetNomNoeud());
  e.SetAttribut(u"Emplacement", AvecAntiObliquesEmpl(SousRepertoire()));
  // Tells PartiesRenommage, on restoring, that the folder already has its current name.
  e.SetAttribut(u"Version", u"2");
}

void TEmplacementAArchiver_Archives::PartiesRenommage(const TNoeudXML& ANoeud, const UString&,
                                                      UString& AAncien, UString& ANouveau) const {
  AAncien.clear();
  ANouveau.clear();
  // Climbs from the node to the nearest "Archives" element, as the attribute sits there and not
  // necessarily on the node itself.
  for (TNoeudXML n = ANoeud; n && n.TypeNoeud() == ELEMENT_NODE; n = n.Parent()) {
    if (n.Nom() != GetNomNoeud()) continue;
    if (n.AAttribut(u"Version")) return;
    break;
  }
  // Without a "Version", entries below "Archive\" go into the folder whose name comes from the
  // resource string.
  AAncien = u"Archive\\";
  ANouveau = Charger(RS_ARCCourriersEnvoyes) + u"\\";
}

TEmplacementAArchiver_DocJointEleve::TEmplacementAArchiver_DocJointEleve(
    uint32_t AIdentificateurBase, bool APourExtraction)
    : TEmplacementAArchiverGenre(GFEX_DocJointEleve, u"DocJointEleve", AIdentificateurBase,
                                 APourExtraction) {}

std::unique_ptr<TEmplacementAArchiver_DocJointEleve>
TEmplacementAArchiver_DocJointEleve::CreateForArchivageAvecFiltre(uint32_t AIdentificateurBase,
                                                                  TypeGenresEvenementVS AFiltre) {
  auto r = std::make_unique<TEmplacementAArchiver_DocJointEleve>(AIdentificateurBase, false);
  r->FFiltre = AFiltre;
  TypeGenresEvenementVS LTous;
  for (int g = GEVS_DossierVS; g <= GEVS_MemoEleve; ++g)
    LTous.Inclure(static_cast<TypeGenreEvenementVS>(g));
  // An empty set and a set with every kind both mean no filter, and the whole folder is then
  // taken. Only a partial set leads to the file-by-file path.
  r->FAvecFiltre = !AFiltre.EstVide() && !(AFiltre == LTous);
  return r;
}

std::vector<UString> TEmplacementAArchiver_DocJointEleve::DocumentsDeGenre(
    TypeGenreEvenementVS AGenre) const {
  // The loaded base answers first, then the server context; without either the list is empty and
  // nothing is archived for that kind.
  if (FBaseXiSco)
    return FBaseXiSco->XiRelationDocJointEleveEvenementVS()->CheminsDesDocumentsDeGenre(AGenre);
  IPtr<IContexteArchivesServeur> LContexte = ContexteArchivesServeur();
  return LContexte ? LContexte->DocumentsElevesParGenre(AGenre) : std::vector<UString>();
}

void TEmplacementAArchiver_DocJointEleve::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
  // Without a filter the folder is copied as it lies, including files that no row names. With one,
  // only the documents listed for the chosen kinds go in.
  if (!FAvecFiltre) {
    TEmplacementAArchiverGenre::AjouterALArchive(ACompresseur);
    return;
  }
  const UString LRacine = RepertoireRacine();
  if (LRacine.empty()) return;
  const UString LDossier = TPath::Make(LRacine, SousRepertoire());
  ACompresseur.SetBaseDirectory(LRacine);
  // Both ends are included, the same range as in CreateForArchivageAvecFiltre; a kind added
  // outside it has to be taken into account in both places.
  for (int g = GEVS_DossierVS; g <= GEVS_MemoEleve; ++g) {
    const auto LGenre = static_cast<TypeGenreEvenementVS>(g);
    if (!FFiltre.Contient(LGenre)) continue;
    for (const UString& LNom : DocumentsDeGenre(LGenre)) {
      UString LChemin;
      try {
        // A stored relative path (backslash-separated, below the pupil's
        // folder) from a base that may be restored or imported: "..", an
        // absolute name, a drive or UNC prefix, a link never leave the folder.
        LChemin = TPath::CheminVerifie(LDossier, LNom);
      } catch (const Exception&) {
        JournaliserArchive(Charger(RS_ARCAnomalie), Format(RS_ARCDocumentEleveRefuse, {LNom}),
                           Charger(RS_ARCTitreArchivage));
        // The refused document is journalled and skipped; the others are still archived.
        continue;
      }
      // One document added is enough for the element to be written; a later failure does not clear
      // the mark.
      if (ACompresseur.AjouterFichier(LChemin, true, {})) SetAjoute(true);
    }
  }
}

// This function and the four below differ only by kind and element name. Restoring finds the
// element by that name, so changing one would hide the folder in archives already written.
PEmplacementAArchiver CreerEmplacementDocJoints(uint32_t AIdentificateurBase,
                                                bool APourExtraction) {
  return std::make_unique<TEmplacementAArchiverGenre>(GFEX_DocumentJoint, u"DocJoints",
                                                      AIdentificateurBase, APourExtraction);
}
PEmplacementAArchiver CreerEmplacementDocJointEtablissement(uint32_t AIdentificateurBase,
                                                            bool APourExtraction) {
  return std::make_unique<TEmplacementAArchiverGenre>(
      GFEX_DocJointEtablissement, u"DocJointEtablissement", AIdentificateurBase, APourExtraction);
}
PEmplacementAArchiver CreerEmplacementCorrigeDevoir(uint32_t AIdentificateurBase,
                                                    bool APourExtraction) {
  return std::make_unique<TEmplacementAArchiverGenre>(GFEX_CorrigeDevoir, u"Devoirs",
                                                      AIdentificateurBase, APourExtraction);
}
PEmplacementAArchiver CreerEmplacementInternetCategorie(uint32_t AIdentificateurBase,
                                                        bool APourExtraction) {
  return std::make_unique<TEmplacementAArchiverGenre>(GFEX_InternetCategorie, u"InternetCategorie",
                                                      AIdentificateurBase, APourExtraction);
}
PEmplacementAArchiver CreerEmplacementQCM(uint32_t AIdentificateurBase, bool APourExtraction) {
  return std::make_unique<TEmplacementAArchiverGenre>(GFEX_QCM, u"QCM", AIdentificateurBase,
                                                      APourExtraction);
}

// --- The journal, the profiles, a memory stream

TEmplacementAArchiver_JournalEvenement::TEmplacementAArchiver_JournalEvenement() {
  // The path is read once, at construction. Without a server context it stays empty and the
  // journal is simply not archived.
  if (IPtr<IContexteArchivesServeur> c = ContexteArchivesServeur())
    FFichier = c->FichierJournalEvenements();
}

void TEmplacementAArchiver_JournalEvenement::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
  // Cleared before the early return, so a file that has since disappeared is not described.
  FAjoute = false;
  if (FFichier.empty() || !TFile::Exists(FFichier)) return;
  ACompresseur.SetBaseDirectory(TPath::ExtractFilePath(FFichier));
  TFileStream f(TPath::VersNatif(FFichier), fmOpenRead);
  FAjoute = ACompresseur.AjouterFichierDepuisStream(FFichier, f, true);
}

void TEmplacementAArchiver_JournalEvenement::AjouterAuDescriptif(TElementDescriptif& AParent) {
  if (FAjoute)
    AParent.AjouterElement(GetNomNoeud())
        .SetAttribut(u"Emplacement", TPath::ExtractFileName(FFichier));
}

TEmplacementAArchiver_Profils::TEmplacementAArchiver_Profils() : FNomEntree(u"*.profils") {
  // On restoring, the users base goes into memory and not into a folder; the caller takes it with
  // DetacherStreamExtrait.
  SetDestinationExtraction(KDestinationStream);
  if (IPtr<IContexteArchivesServeur> c = ContexteArchivesServeur()) {
    const UString n = TPath::ExtractFileName(c->NomFichierBaseUtilisateurs());
    // An absent context or an empty name leaves the initial "*.profils" in place.
    if (!n.empty()) FNomEntree = n;
  }
}

void TEmplacementAArchiver_Profils::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
  FAjoute = false;
  IPtr<IContexteArchivesServeur> c = ContexteArchivesServeur();
  TMemoryStream m;
  // The context writes a copy of the users base into memory, and the archive takes that copy.
  // Without a context or after a failed copy there is neither entry nor element.
  if (c && c->CopierBaseUtilisateurs(m))
    FAjoute = ACompresseur.AjouterFichierDepuisStream(FNomEntree, m, false);
}

void TEmplacementAArchiver_Profils::AjouterAuDescriptif(TElementDescriptif& AParent) {
  if (FAjoute) AParent.AjouterElement(GetNomNoeud()).SetAttribut(u"Emplacement", FNomEntree);
}

std::vector<UString> TEmplacementAArchiver_Profils::Masques(const TNoeudXML&,
                                                            const UString& AEmplacement) const {
  // The location already names the entry itself, so it serves as the mask without any addition.
  return {AEmplacement};
}

// The stream is borrowed, not owned: it must live until the construction has read it.
TEmplacementAArchiver_FluxMemoire::TEmplacementAArchiver_FluxMemoire(UString ANomNoeud,
                                                                     TStream* AFlux,
                                                                     UString ANomEmplacement)
    : FNomNoeud(std::move(ANomNoeud)), FFlux(AFlux), FNomEmplacement(std::move(ANomEmplacement)) {}

std::unique_ptr<TEmplacementAArchiver_FluxMemoire>
TEmplacementAArchiver_FluxMemoire::CreateForExtraction(const UString& ANomNoeud, TStream* AFlux) {
  auto r = std::make_unique<TEmplacementAArchiver_FluxMemoire>(ANomNoeud, nullptr, UString());
  r->SetDestinationExtraction(KDestinationStream);
  // The caller's stream receives the content directly and stays the caller's;
  // DetacherStreamExtrait gives null for it.
  r->SetStreamExtrait(AFlux);
  return r;
}

void TEmplacementAArchiver_FluxMemoire::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
  // A null stream adds no entry.
  if (FFlux) ACompresseur.AjouterFichierDepuisStream(FNomEmplacement, *FFlux, false);
}

void TEmplacementAArchiver_FluxMemoire::AjouterAuDescriptif(TElementDescriptif& AParent) {
  AParent.AjouterElement(GetNomNoeud()).SetAttribut(u"Emplacement", FNomEmplacement);
}

std::vector<UString> TEmplacementAArchiver_FluxMemoire::Masques(const TNoeudXML&,
                                                                const UString& AEmplacement) const {
  // The complement lets the caller aim at an entry below the location; when empty, the location is
  // the mask.
  return {AEmplacement + FComplementEmplacement};
}

// --- The photos

void DefinirFabriqueEmplacementPhotos(TFabriqueEmplacementPhotos AFabrique) {
  // Replaces any earlier factory; an empty one brings back the built-in locations. Locations
  // already created are not affected.
  FabriquePhotosEmpl() = std::move(AFabrique);
}

PEmplacementAArchiver CreerEmplacementPhotos(uint32_t AIdentificateurBase, bool APourExtraction) {
  // A registered factory decides for both directions, so the built-in classes below serve only
  // when none is set.
  if (FabriquePhotosEmpl()) return FabriquePhotosEmpl()(AIdentificateurBase, APourExtraction);
  // The identifier is not needed here, as the entries carry their folder below the photo root.
  if (APourExtraction) return TEmplacementAArchiver_Photos::CreateForExtraction();
  return TEmplacementAArchiver_Photos::Create(AIdentificateurBase);
}

}  // namespace tessaron
