// The archive extractors, their factory and the errors of a hosting archive.
#include "school/archives/ExtracteurArchive.h"

#include <charconv>
#include <tuple>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/serialisation/Serialisation.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/CvPatience.h"
#include "school/archives/CompresseurArchive.h"
#include "school/archives/RessourcesArchives.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

namespace {

// The numbers of "VersionLogicielEcrivain/TypeVersion"; false for a number
// that is not 0 to 255.
bool LireVersionExtr(const TNoeudXML& ARacine, TypeVersion& AVersion) {
  // Cleared first, so a version left from an earlier read does not mix with this one. A root
  // without any "Numero" gives true and an empty version, which the hosting check takes as nothing
  // to compare.
  AVersion = {};
  for (const TNoeudXML& n :
       SelectionnerNoeuds(ARacine, u"VersionLogicielEcrivain/TypeVersion/Numero")) {
    const std::string t = VersUtf8(LireTexteNoeud(n));
    unsigned v = 0;
    auto [p, e] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be consumed: "12a" stops at the "a", an empty text or "-1" is an error,
    // and "256" parses but is out of range. The bound also keeps the cast to uint8_t below from
    // losing bits.
    if (e != std::errc() || p != t.data() + t.size() || v > 255) return false;
    AVersion.Numeros.push_back(static_cast<uint8_t>(v));
  }
  return true;
}

// Looks at direct children, not deeper, and gives the first element of that exact name. Without
// one the node returned is null, so the caller tests it before reading an attribute.
TNoeudXML PremierElementExtr(const TNoeudXML& ARacine, UStringView ANom) {
  for (TNoeudXML f = ARacine.PremierFils(); f; f = f.FrereSuivant())
    if (f.TypeNoeud() == ELEMENT_NODE && f.Nom() == ANom) return f;
  return {};
}

TypeVersion VersionCouranteExtr() {
  IPtr<IInformationApplication> i = GetInformationApplication();
  return i ? i->GetVersion() : TypeVersion();
}

}  // namespace

// --- Descriptor makers

TNoeudXML TConstructeurDescriptif::CreerDescriptifVide(TDocumentXML& ADocument) {
  return ADocument.Nouveau(u"InfosArchive");
}

namespace {

// The result starts with one empty part, so back() is valid even for an empty name.
// "PHOTO\12\ELEVES\a.jpg" gives four parts, the file name being the last; a trailing separator
// gives an empty last part.
std::vector<UString> PartiesNomAncien(const UString& ANom) {
  std::vector<UString> r(1);
  for (char16_t c : ANom) {
    if (c == u'\\' || c == u'/')
      r.emplace_back();
    else
      r.back() += c;
  }
  return r;
}

bool EgalSansCasseAncien(const UString& a, const UString& b) {
  return MinusculesAscii(a) == MinusculesAscii(b);
}

// A decimal identifier of at most 32 bits.
bool IdentifiantDecimalAncien(const UString& ATexte) {
  // Ten digits are enough for 4294967295, and ten nines still fit in the 64-bit sum, so it cannot
  // wrap before the final test. "4294967296" passes the length test and is refused at the end.
  if (ATexte.empty() || ATexte.size() > 10) return false;
  uint64_t n = 0;
  for (char16_t c : ATexte) {
    if (c < u'0' || c > u'9') return false;
    n = n * 10 + static_cast<uint64_t>(c - u'0');
  }
  return n <= UINT32_MAX;
}

}  // namespace

bool TConstructeurDescriptifAncienneBaseCompactee::Construire(TCvAbUnZipper& AUnZipper,
                                                              TDocumentXML& ADocument) {
  // The names keep the order of the entries, which matters because the first one with the base
  // extension is taken as the base.
  std::vector<UString> LNoms;
  for (size_t i = 0; i < AUnZipper.NombreEntrees(); ++i) LNoms.push_back(AUnZipper.NomEntree(i));
  return ConstruireDepuisNoms(LNoms, ADocument);
}

bool TConstructeurDescriptifAncienneBaseCompactee::ConstruireDepuisNoms(
    const std::vector<UString>& ANoms, TDocumentXML& ADocument) const {
  // The kinds in the order of their elements.
  enum {
    Eleves,
    Enseignants,
    Personnel,
    Courriers,
    Archives,
    DocJoints,
    DocEtablissement,
    Internet,
    Nombre
  };
  // One flag for each kind: a thousand photos of one folder still make a single element. The
  // elements are written after the loop, once no name can refuse the archive any more.
  bool LVus[Nombre] = {};
  UString LBase, LIdentifiant;
  bool LBaseVue = false;
  const UString LExt = MinusculesAscii(ExtBase());
  for (const UString& n : ANoms) {
    const std::vector<UString> p = PartiesNomAncien(n);
    const UString& LDernier = p.back();
    // The strict size test refuses a name that is nothing but the extension. With ".kiv",
    // "Dossier\Lycee.KIV" has the last part "Lycee.KIV", nine characters, and the base "Lycee".
    // Once a base is found, later names with that extension are sorted by their folder like the
    // others.
    if (!LBaseVue && !LExt.empty() && LDernier.size() > LExt.size() &&
        MinusculesAscii(LDernier.substr(LDernier.size() - LExt.size())) == LExt) {
      LBaseVue = true;
      LBase = LDernier.substr(0, LDernier.size() - LExt.size());
      continue;
    }
    int LGenre = -1;
    // The count of parts includes the file name, so a file placed higher or deeper than expected
    // is not recognised. A photo folder with another third part leaves LGenre at -1 and its
    // identifier is not examined.
    if (p.size() == 4 && EgalSansCasseAncien(p[0], u"PHOTO")) {
      if (EgalSansCasseAncien(p[2], u"ELEVES")) LGenre = Eleves;
      if (EgalSansCasseAncien(p[2], u"ENSEIGNANTS")) LGenre = Enseignants;
      if (EgalSansCasseAncien(p[2], u"PERSONNEL")) LGenre = Personnel;
    } else if (p.size() == 2 && EgalSansCasseAncien(p[0], u"Courrier")) {
      // This kind has no identifier in its path, p[1] being the file name, so it must leave before
      // the identifier test below.
      LVus[Courriers] = true;
      continue;
    } else if (p.size() == 3 && EgalSansCasseAncien(p[0], u"Archive")) {
      LGenre = Archives;
    } else if (p.size() == 4 && EgalSansCasseAncien(p[0], u"DocJoint")) {
      LGenre = DocJoints;
    } else if (p.size() == 3 && EgalSansCasseAncien(p[0], u"DocJointEtablissement")) {
      LGenre = DocEtablissement;
    } else if (p.size() == 3 && EgalSansCasseAncien(p[0], u"InternetCategorie")) {
      LGenre = Internet;
    }
    // An unrecognised name is passed over without refusing the archive; it gets no element in the
    // descriptor.
    if (LGenre < 0) continue;
    // The identifier becomes part of the restored paths: one decimal number.
    if (!IdentifiantDecimalAncien(p[1])) return false;
    // An empty LIdentifiant means that none was seen yet, since an empty part was refused just
    // above. The comparison is made on the text, so "12" and "012" count as two identifiers and
    // refuse the archive.
    if (LIdentifiant.empty())
      LIdentifiant = p[1];
    else if (LIdentifiant != p[1])
      return false;
    LVus[LGenre] = true;
  }
  if (!LBaseVue) return false;
  // First change to ADocument: each refusal has already returned, which leaves the caller's
  // document as it was.
  TNoeudXML r = CreerDescriptifVide(ADocument);
  TNoeudXML b = r.CreerFils(ELEMENT_NODE, u"Base");
  // Stored without its extension, because CalculerNomBaseExtraite appends the extension again when
  // it reads this attribute.
  b.SetAttribut(u"Emplacement", LBase);
  // Empty when the archive holds no file of a kind that carries an identifier, for example a base
  // alone.
  b.SetAttribut(u"Identificateur", LIdentifiant);
  if (LVus[Eleves] || LVus[Enseignants] || LVus[Personnel]) {
    TNoeudXML ph = r.CreerFils(ELEMENT_NODE, u"Photos");
    // Pairs each element name with its folder, as the two differ: "Professeur" is read from
    // "ENSEIGNANTS". With identifier 12 the pupils' photos get "PHOTO\12\ELEVES", in the case of
    // this table whatever the case found in the archive.
    const std::tuple<int, const char16_t*, const char16_t*> LPhotos[] = {
        {Eleves, u"Eleve", u"ELEVES"},
        {Enseignants, u"Professeur", u"ENSEIGNANTS"},
        {Personnel, u"Personnel", u"PERSONNEL"}};
    for (const auto& [g, LNoeud, LDossier] : LPhotos)
      if (LVus[g])
        ph.CreerFils(ELEMENT_NODE, LNoeud)
            .SetAttribut(u"Emplacement", u"PHOTO\\" + LIdentifiant + u"\\" + LDossier);
  }
  if (LVus[Courriers])
    r.CreerFils(ELEMENT_NODE, u"Courriers").SetAttribut(u"Emplacement", u"Courrier");
  // Here the identifier ends the path, with no subfolder after it: "Archive\12" or "DocJoint\12".
  const std::tuple<int, const char16_t*, const char16_t*> LAutres[] = {
      {Archives, u"Archives", u"Archive"},
      {DocJoints, u"DocJoints", u"DocJoint"},
      {DocEtablissement, u"DocJointEtablissement", u"DocJointEtablissement"},
      {Internet, u"InternetCategorie", u"InternetCategorie"}};
  for (const auto& [g, LNoeud, LDossier] : LAutres)
    if (LVus[g])
      r.CreerFils(ELEMENT_NODE, LNoeud)
          .SetAttribut(u"Emplacement", UString(LDossier) + u"\\" + LIdentifiant);
  return true;
}

bool ExtraireBaseDepuisArchive(const UString& ANomArchive, const UString& ADestination,
                               UString& ANomBase, const UString& AExtensionBase) {
  IPtr<TInstanciateurExtracteurArchiveBaseComplete> x =
      Nouveau<TInstanciateurExtracteurArchiveBaseComplete>();
  // No dialog may open from here: the caller learns of a failure through the result alone.
  x->SetSilencieux();
  // The extractor keeps a plain pointer to this object, so it must live until ExtraireArchiveBase
  // returns. It is used when the archive has no descriptor, or an empty one.
  TConstructeurDescriptifAncienneBaseCompactee LDescriptif(AExtensionBase);
  return x->ExtraireArchiveBase(ANomArchive, ADestination, nullptr, AExtensionBase, false,
                                &LDescriptif, ANomBase, AExtensionBase);
}

// --- TExtracteurArchive

TExtracteurArchive::TExtracteurArchive(TCvAbUnZipper* AAbUnZipper,
                                       TConstructeurDescriptif* AConstructeurDescriptifAbsent)
    : FAbUnZipper(AAbUnZipper), FConstructeurDescriptifAbsent(AConstructeurDescriptifAbsent) {
  // An unzip component given by the caller keeps its own callbacks. The counters and
  // FDerniereErreur change in the two callbacks below alone, so in that case they stay at zero and
  // empty.
  if (FAbUnZipper) return;
  FProprietaireZipper = std::make_unique<TCvAbUnZipper>();
  FAbUnZipper = FProprietaireZipper.get();
  // The callbacks hold this, which stays valid because the class cannot be copied and owns the
  // component that calls them.
  FAbUnZipper->SurConfirmation = [this](const UString& ANom) {
    if (ANom != KNomDescriptifArchive) ++FNombreExtraits;
  };
  FAbUnZipper->SurEchec = [this](const UString& ANom, const UString& AMessage) {
    // Not reset between traversals: a simulation followed by an extraction on the same object adds
    // up the failures of both.
    ++FNombreEchecs;
    FDerniereErreur = AMessage;
    JournaliserArchive(Charger(RS_ARCInformations),
                       Format(RS_ARCEchecExtraction, {ANom, FAbUnZipper->BaseDirectory()}),
                       Charger(RS_ARCTitreExtraction));
  };
}

// Defined here because the header merely forward-declares TCvAbUnZipper, and the unique_ptr needs
// the complete type to destroy it.
TExtracteurArchive::~TExtracteurArchive() = default;

// Takes ownership. The order of the calls is the order in which Parcourir runs the locations.
void TExtracteurArchive::AjouterEmplacement(PEmplacementAArchiver AEmplacement) {
  FListeEmplacements.push_back(std::move(AEmplacement));
}

void TExtracteurArchive::Extraire(TStream& AStreamArchive, bool AAnalyserCoherenceSeulement) {
  Parcourir(AAnalyserCoherenceSeulement ? TPE_PourAnalyseCoherence : TPE_PourExtraction,
            [&] { FAbUnZipper->OuvrirFlux(AStreamArchive); });
}

void TExtracteurArchive::Extraire(const UString& ANomArchive, bool AAnalyserCoherenceSeulement) {
  Parcourir(AAnalyserCoherenceSeulement ? TPE_PourAnalyseCoherence : TPE_PourExtraction,
            [&] { FAbUnZipper->OuvrirFichier(ANomArchive); });
}

void TExtracteurArchive::SimulerExtraction(const UString& ANomArchive) {
  Parcourir(TPE_PourSimulation, [&] { FAbUnZipper->OuvrirFichier(ANomArchive); });
}

// Opens nothing: the archive must already have been opened through AbUnZipper().
void TExtracteurArchive::MiseTags(bool AAnalyserCoherenceSeulement) {
  Parcourir(AAnalyserCoherenceSeulement ? TPE_PourAnalyseCoherence : TPE_PourMiseTags,
            [&] { FAbUnZipper->VerifierOuvert(); });
}

void TExtracteurArchive::TraiterDescriptifInvalide(bool) {
  throw Exception(Charger(RS_ARCArchiveInvalide));
}

bool TExtracteurArchive::LireDescriptif() {
  // The three results are reset before anything can fail, so a second traversal does not see the
  // descriptor or version of the previous archive.
  FDescriptifValide = false;
  FVersionLogicielEcrivain = {};
  FDescriptif = TDocumentXML();
  const int64_t i = FAbUnZipper->IndiceEntree(KNomDescriptifArchive);
  std::string LOctets;
  // A negative index means that there is no descriptor entry; LOctets then stays empty, which
  // leads to the same branch as an entry of zero bytes.
  if (i >= 0) {
    try {
      // The limit bounds what is read into memory. A read that raises makes the descriptor invalid
      // and does not fall back on the maker given for archives without one.
      LOctets = FAbUnZipper->LireEntree(static_cast<size_t>(i), FTailleMaxDescriptif);
    } catch (const Exception&) {
      return false;
    }
  }
  if (LOctets.empty()) {
    if (!FConstructeurDescriptifAbsent) return false;
    FDescriptif = TDocumentXML();
    // The version stays empty on this path, as the names of the entries do not give it, so the
    // hosting extractor skips its version comparison for a descriptor made this way.
    FDescriptifValide = FConstructeurDescriptifAbsent->Construire(*FAbUnZipper, FDescriptif);
    return FDescriptifValide;
  }
  // Malformed XML is reported as an invalid descriptor, so each subclass answers it in its own
  // TraiterDescriptifInvalide instead of letting a parser error through.
  try {
    FDescriptif.ChargerOctets(LOctets);
  } catch (const Exception&) {
    return false;
  }
  const TNoeudXML r = FDescriptif.DocumentElement();
  if (!r || r.Nom() != u"InfosArchive") return false;
  if (!LireVersionExtr(r, FVersionLogicielEcrivain)) return false;
  FDescriptifValide = true;
  return true;
}

void TExtracteurArchive::Parcourir(TypeParcoursExtraction AType,
                                   const std::function<void()>& AOuvrir) {
  // Opened outside the try: when opening raises, the error goes straight to the caller without the
  // closing below.
  AOuvrir();
  try {
    const bool LValide = LireDescriptif();
    // Called before the validity is tested, since TraiterDescriptifInvalide of the complete base
    // extractor needs the base name that this hook stores.
    DescriptifLu();
    if (!LValide) {
      TraiterDescriptifInvalide(AType == TPE_PourSimulation);
    } else {
      const TNoeudXML LRacine = FDescriptif.DocumentElement();
      // Must come before the locations: a check that raises here stops the traversal before any of
      // them has restored an entry.
      VerifierDescriptif(LRacine);
      if (AType != TPE_PourAnalyseCoherence)
        for (PEmplacementAArchiver& e : FListeEmplacements)
          e->ExecuteExtraction(*FAbUnZipper, LRacine, AType);
    }
  } catch (...) {
    // The archive is closed on failure as on success, so the object does not keep it open after an
    // error.
    FAbUnZipper->Fermer();
    throw;
  }
  FAbUnZipper->Fermer();
}

// --- TExtracteurArchiveBaseComplete

TExtracteurArchiveBaseComplete::TExtracteurArchiveBaseComplete(
    const UString& ADestinationBaseExtraite, TConstructeurDescriptif* AConstructeurDescriptifAbsent,
    const UString& ANouvelleExtensionBase, const UString& ANouveauNomBase,
    TypeFichiersAnnexesArchives AFichiersAnnexesArchives, const UString& AExtensionBase)
    : TExtracteurArchive(nullptr, AConstructeurDescriptifAbsent),
      FNouveauNomBase(ANouveauNomBase),
      FNouvelleExtensionBase(ANouvelleExtensionBase),
      FExtensionBase(AExtensionBase.empty() ? UString(u".kiv") : AExtensionBase),
      FDestinationBaseExtraite(ADestinationBaseExtraite) {
  // The base extension given, never a default: a school-life base keeps ".qrv".
  PEmplacementAArchiver LBase = !ANouveauNomBase.empty() || !ANouvelleExtensionBase.empty()
                                    ? TEmplacementAArchiver_Base::CreateForExtractionAvecInfos(
                                          ANouveauNomBase, FExtensionBase)
                                    : TEmplacementAArchiver_Base::CreateForExtraction();
  LBase->SetDestinationExtraction(ADestinationBaseExtraite);
  // Added first, so the base is handled before its annexed files.
  AjouterEmplacement(std::move(LBase));
  const TypeFichiersAnnexesArchives& f = AFichiersAnnexesArchives;
  if (f.Contient(FAA_Photos)) AjouterEmplacement(CreerEmplacementPhotos(0, true));
  if (f.Contient(FAA_LettresTypes))
    AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Courriers>(true));
  // One flag adds four locations; a kind of attached document added later belongs in this block to
  // follow the same choice.
  if (f.Contient(FAA_DocumentsJoints)) {
    AjouterEmplacement(CreerEmplacementDocJoints(0, true));
    AjouterEmplacement(CreerEmplacementDocJointEtablissement(0, true));
    AjouterEmplacement(std::make_unique<TEmplacementAArchiver_DocJointEleve>(0, true));
    AjouterEmplacement(CreerEmplacementCorrigeDevoir(0, true));
  }
  if (f.Contient(FAA_CourriersArchives))
    AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Archives>(0, true));
  if (f.Contient(FAA_InternetCategorie))
    AjouterEmplacement(CreerEmplacementInternetCategorie(0, true));
  if (f.Contient(FAA_QCM)) AjouterEmplacement(CreerEmplacementQCM(0, true));
}

UString TExtracteurArchiveBaseComplete::CalculerNomBaseExtraite() {
  // With a descriptor the name is rebuilt: "Emplacement" equal to "Lycee" and the extension ".kiv"
  // give "Lycee.kiv". A descriptor without "Base" gives an empty name, with no search among the
  // entries.
  if (DescriptifValide()) {
    const TNoeudXML b = PremierElementExtr(Descriptif().DocumentElement(), u"Base");
    return b ? b.Attribut(u"Emplacement") + FExtensionBase : UString();
  }
  TCvAbUnZipper& u = AbUnZipper();
  // Tags are state held by the unzip component. Without this, front() could return an entry tagged
  // earlier for another reason; tags set before the call are lost.
  u.EffacerTags();
  u.TaggerMasque(u"*" + FExtensionBase);
  const std::vector<size_t> t = u.EntreesTaggees();
  return t.empty() ? UString() : u.NomEntree(t.front());
}

void TExtracteurArchiveBaseComplete::DescriptifLu() {
  FNomBaseExtraite = CalculerNomBaseExtraite();
}

UString TExtracteurArchiveBaseComplete::NomBaseExtraite() {
  // After a traversal the archive is closed and its entries can no longer be consulted, so the
  // name kept by DescriptifLu is given. ExtraireArchiveBase relies on this.
  return AbUnZipper().EstOuvert() ? CalculerNomBaseExtraite() : FNomBaseExtraite;
}

void TExtracteurArchiveBaseComplete::TraiterDescriptifInvalide(bool ASimulation) {
  TCvAbUnZipper& u = AbUnZipper();
  if (FDestinationBaseExtraite.empty()) {
    JournaliserArchive(Charger(RS_ARCAnomalie),
                       Format(RS_ARCBaseHebergementIgnoree, {FNomBaseExtraite}),
                       Charger(RS_ARCTitreExtraction));
    // Returns without raising, so the traversal ends normally with nothing restored and no failure
    // counted here.
    return;
  }
  u.SetBaseDirectory(FDestinationBaseExtraite);
  UString LPrefixe = FNomBaseExtraite;
  // Removes the extension by length: "Lycee.kiv" becomes "Lycee". An empty or too short name gives
  // an empty prefix, which turns renaming off.
  LPrefixe.resize(LPrefixe.size() >= FExtensionBase.size() ? LPrefixe.size() - FExtensionBase.size()
                                                           : 0);
  for (size_t i = 0; i < u.NombreEntrees(); ++i) {
    UString LNom = u.NomEntree(i);
    // Replaces each occurrence, folders included: "Lycee\Lycee.kiv" becomes "Sud\Sud.kiv". The
    // search resumes after the inserted text, otherwise renaming "Lycee" to "Lycee2" would find
    // its own result again without end. An empty prefix is excluded because it would match at
    // every position.
    if (!FNouveauNomBase.empty() && !LPrefixe.empty())
      for (size_t p = 0; (p = LNom.find(LPrefixe, p)) != UString::npos; p += FNouveauNomBase.size())
        LNom.replace(p, LPrefixe.size(), FNouveauNomBase);
    // The simulation receives the renamed entry too, so it tests the same target as the extraction
    // that follows.
    if (ASimulation)
      u.SimulerEntree(i, LNom);
    else
      u.ExtraireEntree(i, LNom);
  }
}

// --- TExtracteurArchiveHebergement

TExtracteurArchiveHebergement::TExtracteurArchiveHebergement(
    bool ABaseChargee, TConstructeurDescriptif* AConstructeurDescriptifAbsent,
    const UString& ANouvelleExtensionBase, const UString& ANouveauNomBase,
    TypeFichiersAnnexesArchives AFichiersAnnexesArchives, const UString& ADestinationBaseExtraite,
    uint32_t AIdentificateurBaseEnService)
    : TExtracteurArchiveBaseComplete(ADestinationBaseExtraite, AConstructeurDescriptifAbsent,
                                     ANouvelleExtensionBase, ANouveauNomBase,
                                     AFichiersAnnexesArchives),
      FBaseChargee(ABaseChargee),
      FIdentificateurBaseEnService(AIdentificateurBaseEnService) {}

void TExtracteurArchiveHebergement::VerifierDescriptif(const TNoeudXML& ARacine) {
  const TypeVersion LCourante = VersionCouranteExtr();
  if (!VersionLogicielEcrivain().EstVide() &&
      TypeVersion(VersionLogicielEcrivain(), 2) > TypeVersion(LCourante, 2))
    IPtr<IResultat>(
        Nouveau<TErreurExtracteurVersionNonSupportee>(VersionLogicielEcrivain(), LCourante))
        ->CreerException()
        ->Relancer();
  // At least one identifying attribute must have been compared. "IdentificateurBase" counts when a
  // base is loaded; an archive bearing that one alone is therefore unknown when none is.
  bool LTrouve = false;
  if (FBaseChargee && ARacine.AAttribut(u"IdentificateurBase")) {
    LTrouve = true;
    const std::string t = VersUtf8(ARacine.Attribut(u"IdentificateurBase"));
    // Signed and 64 bits wide, so the full range of a 32-bit identifier compares correctly and a
    // negative text cannot match one. Text after the number, as in "12x", is refused.
    int64_t v = -1;
    auto [p, e] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (e != std::errc() || p != t.data() + t.size() ||
        v != static_cast<int64_t>(FIdentificateurBaseEnService))
      IPtr<IResultat>(Nouveau<TErreurExtracteurArchiveIdent>())->CreerException()->Relancer();
  }
  if (ARacine.AAttribut(u"NumeroHebergement")) {
    LTrouve = true;
    // The server's number: "NUMEROHEBERGE" under the root of the application settings.
    IPtr<IPersistanceParametresApplicatif> p = GetPersistanceParametresApplicatif();
    // Without application settings the server's number is empty, and an archive that names a
    // number is refused. The comparison is on text, so "07" differs from "7".
    const UString LNumero =
        p ? LireChaineXml(p->GetRacine(), u"NUMEROHEBERGE", UString()) : UString();
    if (ARacine.Attribut(u"NumeroHebergement") != LNumero)
      IPtr<IResultat>(Nouveau<TErreurExtracteurArchiveNumeroHebergement>())
          ->CreerException()
          ->Relancer();
  }
  if (!LTrouve)
    IPtr<IResultat>(Nouveau<TErreurExtracteurArchiveInconnu>())->CreerException()->Relancer();
}

void TExtracteurArchiveHebergement::TraiterDescriptifInvalide(bool) {
  // Replaces the inherited behaviour, which restores the entries under their names and would do so
  // without passing through VerifierDescriptif.
  IPtr<IResultat>(Nouveau<TErreurExtracteurArchiveNumeroHebergement>())
      ->CreerException()
      ->Relancer();
}

// --- Previous year, next year

void TExtracteurArchiveAnneePrecedente::ExtraitFluxBase(const UString& ANomArchive,
                                                        TStream& AFluxBase) {
  // Built without a descriptor maker, so a file without a descriptor raises the base class's
  // error.
  TExtracteurArchiveAnneePrecedente x;
  x.AjouterEmplacement(TEmplacementAArchiver_FluxMemoire::CreateForExtraction(u"Base", &AFluxBase));
  x.Extraire(ANomArchive);
}

void TExtracteurBasePreparationAnneeSuivante::VerifierDescriptif(const TNoeudXML& ARacine) {
  // The presence of the attribute is what identifies a preparation file; its value is not examined
  // here.
  if (!ARacine.AAttribut(u"PAS_AnneeScolaire")) throw Exception(Charger(RS_ARCPreparationInvalide));
}

void TExtracteurBasePreparationAnneeSuivante::TraiterDescriptifInvalide(bool) {
  throw Exception(Charger(RS_ARCPreparationInvalide));
}

void TExtracteurBasePreparationAnneeSuivante::ExtraitFluxBase(
    const UString& ANomArchive, TStream& AFluxBase, UString& ANomFichierExtrait,
    const UString& AComplementEmplacement) {
  // Cleared before anything can raise, so a failed call does not leave the name of an earlier
  // file.
  ANomFichierExtrait.clear();
  TExtracteurBasePreparationAnneeSuivante x;
  auto e = TEmplacementAArchiver_FluxMemoire::CreateForExtraction(u"Base", &AFluxBase);
  e->SetComplementEmplacement(AComplementEmplacement);
  // Taken before the move, as x owns the location afterwards. The pointer is valid until x is
  // destroyed at the end of the function, which allows the name to be read after the extraction.
  TEmplacementAArchiver_FluxMemoire* LEmplacement = e.get();
  x.AjouterEmplacement(std::move(e));
  x.Extraire(ANomArchive);
  ANomFichierExtrait = LEmplacement->NomFichierExtrait();
}

// --- The factory

bool TInstanciateurExtracteurArchiveBaseComplete::ExtraireArchiveBase(
    const UString& ANomArchive, const UString& ADestinationBaseExtraite, IProgression* AProgression,
    const UString& ANouvelleExtensionBase, bool ABaseSeule,
    TConstructeurDescriptif* AConstructeurDescriptifAbsent, UString& ANouveauNomBase,
    const UString& AExtBase) {
  FDerniereErreur.clear();
  TypeFichiersAnnexesArchives LEnsemble;
  // With the base alone the set stays empty, and the extractor gets the location of the base and
  // no other.
  if (!ABaseSeule) LEnsemble = TMethodesFichiersAnnexesArchives::CardinalEnEnsemble(511);
  bool r = true;
  try {
    TExtracteurArchiveBaseComplete x(ADestinationBaseExtraite, AConstructeurDescriptifAbsent,
                                     ANouvelleExtensionBase, ANouveauNomBase, LEnsemble, AExtBase);
    if (AProgression) AProgression->Afficher();
    // A trial run on the same object first: an entry that cannot be restored is found before the
    // real extraction starts, which is then skipped.
    x.SimulerExtraction(ANomArchive);
    if (x.NombreEchecs() == 0) x.Extraire(ANomArchive);
    // Covers both passes, since the counter keeps the failures of the simulation.
    if (x.NombreEchecs() > 0)
      throw Exception(Format(RS_ARCDecompactageImpossible, {ADestinationBaseExtraite}));
    // A name given by the caller is kept as it is; an empty one receives the file name found in
    // the archive, extension included. On failure the parameter is not changed.
    if (ANouveauNomBase.empty()) ANouveauNomBase = x.NomBaseExtraite();
  } catch (const Exception& e) {
    r = false;
    // Keeps the precise cause for DerniereErreur, while the message shown below is the general one
    // naming the destination.
    FDerniereErreur = e.Message();
  }
  if (!r && !FSilencieux)
    MessageSimple(Format(RS_ARCDecompactageImpossible, {ADestinationBaseExtraite}),
                  Charger(RS_ARCTitreDecompactage));
  if (AProgression) AProgression->Masquer();
  return r;
}

// --- Errors

UString TErreurExtracteurArchiveInconnu::GetMessage() {
  return Charger(RS_ARCErreurArchiveInconnu);
}
UString TErreurExtracteurArchiveIdent::GetMessage() {
  return Charger(RS_ARCErreurArchiveIdent);
}
UString TErreurExtracteurArchiveNumeroHebergement::GetMessage() {
  return Charger(RS_ARCErreurNumeroHebergement);
}

UString TErreurExtracteurVersionNonSupportee::GetMessage() {
  return Format(RS_ARCErreurVersionNonSupportee,
                {FVersionEcrivain.EnChaine(u"."), FVersionCourante.EnChaine(u".")});
}

void TErreurExtracteurVersionNonSupportee::Serialiser(IFormatter* AFormatter,
                                                      TCustomFormatSerialisation* AFormat) {
  // The order of the three writes is the stored format: Deserialiser must read the same fields in
  // the same order, so both change together.
  TResultat::Serialiser(AFormatter, AFormat);
  FVersionEcrivain.Serialiser(AFormatter);
  FVersionCourante.Serialiser(AFormatter);
}

void TErreurExtracteurVersionNonSupportee::Deserialiser(IFormatter* AFormatter,
                                                        TCustomFormatSerialisation* AFormat) {
  TResultat::Deserialiser(AFormatter, AFormat);
  FVersionEcrivain.Deserialiser(AFormatter);
  FVersionCourante.Deserialiser(AFormatter);
}

// These four are the classes raised by the checks of the hosting extractor; an error added there
// needs its own line here to be declared like them.
TS_DECLARER_CLASSE_SERIALISABLE(TErreurExtracteurArchiveInconnu);
TS_DECLARER_CLASSE_SERIALISABLE(TErreurExtracteurArchiveIdent);
TS_DECLARER_CLASSE_SERIALISABLE(TErreurExtracteurArchiveNumeroHebergement);
TS_DECLARER_CLASSE_SERIALISABLE(TErreurExtracteurVersionNonSupportee);

}  // namespace tessaron
