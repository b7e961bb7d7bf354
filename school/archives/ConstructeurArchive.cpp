// The archive builders.
#include "school/archives/ConstructeurArchive.h"

#include "database/FichiersBase.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/CvPatience.h"
#include "school/archives/CompresseurArchive.h"
#include "school/base/BaseXiSco.h"
#include "school/model/settings/ParametresPropriete.h"

namespace tessaron {

namespace {

// A null base and a base without its properties both give 0, so a caller cannot tell "no base"
// from an identifier that is really 0.
uint32_t IdentificateurBaseChargeeCons(TBaseXiSco* ABase) {
  return ABase && ABase->ParametresPropriete()
             ? ABase->ParametresPropriete()->GetIdentificateurBase()
             : 0;
}

}  // namespace

// The zipper lives as long as the builder. Each compressor made later borrows it through a raw
// pointer, so a compressor must not outlive the builder.
TConstructeurArchive::TConstructeurArchive()
    : FDescriptifArchive(std::make_unique<TElementDescriptif>(u"InfosArchive")),
      FAbZipper(std::make_unique<TCvAbZipper>()) {}

// Defaulted here because the header only forward-declares TCvAbZipper, and std::unique_ptr needs
// the complete type to delete it.
TConstructeurArchive::~TConstructeurArchive() = default;

// The order of the calls is the order of the entries in the archive and of the elements in the
// descriptor. LancerConstruction dereferences each location without a test, so a null one must not
// be passed.
void TConstructeurArchive::AjouterEmplacement(PEmplacementAArchiver AEmplacement) {
  FListeAArchiver.push_back(std::move(AEmplacement));
}

// The zipper is opened on the stream before the compressor is handed out. AFlux must stay alive
// until the construction ends, since the zipper works on it until Sauver or Abandonner.
std::unique_ptr<TCompresseurAbZipper> TConstructeurArchive::CreerCompresseurFlux(TStream& AFlux) {
  FAbZipper->OuvrirFlux(AFlux);
  return std::make_unique<TCompresseurAbZipper>(FAbZipper.get());
}

std::unique_ptr<TCompresseurAbZipper> TConstructeurArchive::CreerCompresseurFichier(
    const UString& ANomFichierZip) {
  auto c = std::make_unique<TCompresseurAbZipper>(FAbZipper.get());
  c->SetNomFichierZip(ANomFichierZip, true);
  return c;
}

// Passes a null stream, so an empty name ends in the EArgumentException of the other overload.
void TConstructeurArchive::LancerConstruction(const UString& ANomFichierZIP,
                                              IPtr<IProgression> AProgression) {
  LancerConstruction(nullptr, ANomFichierZIP, std::move(AProgression));
}

void TConstructeurArchive::LancerConstruction(TStream* AStreamArchive,
                                              const UString& ANomFichierZIP,
                                              IPtr<IProgression> AProgression) {
  // Thrown before any state changes, so the count and the name of the previous construction stay
  // readable. When both a name and a stream are given, the name wins.
  if (ANomFichierZIP.empty() && !AStreamArchive) throw EArgumentException(u"LancerConstruction");
  // The descriptor anew: the root keeps its attributes.
  FDescriptifArchive->ViderEnfants();
  // This branch is rebuilt at each construction because ViderEnfants has just removed it. LType
  // stays valid while its children are added, as elements are held through pointers.
  TElementDescriptif& LType =
      FDescriptifArchive->AjouterElement(u"VersionLogicielEcrivain").AjouterElement(u"TypeVersion");
  // Without application information TypeVersion has neither child nor text and is written as an
  // empty element. Otherwise each number gives one child: 22 becomes the text "22", since
  // to_string promotes the byte to an int.
  if (IPtr<IInformationApplication> i = GetInformationApplication())
    for (uint8_t n : i->GetVersion().Numeros)
      LType.AjouterElement(u"Numero").SetTexte(DepuisUtf8(std::to_string(n)));

  // The file is written under a temporary name and renamed at the end:
  // the previous archive stays until the new one is whole.
  std::unique_ptr<TCompresseurAbZipper> c = ANomFichierZIP.empty()
                                                ? CreerCompresseurFlux(*AStreamArchive)
                                                : CreerCompresseurFichier(ANomFichierZIP);
  c->SetProgression(std::move(AProgression));
  try {
    // The three steps depend on each other for each location: Initialiser clears what an earlier
    // construction left, AjouterALArchive notes whether something went in, and AjouterAuDescriptif
    // reads that note to decide whether to write an element.
    for (PEmplacementAArchiver& e : FListeAArchiver) {
      e->Initialiser(*c);
      e->AjouterALArchive(*c);
      e->AjouterAuDescriptif(*FDescriptifArchive);
    }
    // Serialised only after the loop, because every location may still add its element until then.
    const std::string LXml = FDescriptifArchive->EnXml();
    TMemoryStream m;
    m.WriteBuffer(LXml.data(), static_cast<int64_t>(LXml.size()));
    c->AjouterFichierDepuisStream(KNomDescriptifArchive, m, false);
    // Kept inside the try so that a failure while saving also goes through Abandonner.
    FAbZipper->Sauver();
  } catch (...) {
    // The count is kept on failure too, so the caller can see how far the build went.
    // FNomFichierZip is left alone and still names the last file archive that succeeded.
    FNombreFichiersArchives = c->NombreFichiersArchives();
    FAbZipper->Abandonner();
    throw;
  }
  FNombreFichiersArchives = c->NombreFichiersArchives();
  // Read from the zipper rather than from the argument, since CreerCompresseurFichier may have
  // added an extension. A construction into a stream clears the name.
  FNomFichierZip = ANomFichierZIP.empty() ? UString() : FAbZipper->NomFichierZip();
}

// --- Base builders

TConstructeurArchiveBaseNebrix::TConstructeurArchiveBaseNebrix(TBaseXiSco* ABaseXiSco,
                                                               UString ANomBase)
    : FNomBase(std::move(ANomBase)),
      FIdentificateurBase(IdentificateurBaseChargeeCons(ABaseXiSco)) {}

TConstructeurArchiveBaseNebrix::TConstructeurArchiveBaseNebrix(UString ANomBase,
                                                               uint32_t AIdentificateurBase)
    : FNomBase(std::move(ANomBase)), FIdentificateurBase(AIdentificateurBase) {}

// Starts from the list of the database layer, so an extension added there is ignored here too.
std::vector<UString> TConstructeurArchiveBaseNebrix::GetExtensionsIgnorees() const {
  std::vector<UString> r = TNetBaseFichiers::GetExtensionsFichiersBase();
  for (const char16_t* e : {u".sauv", u".zip", u".HQRV", u".HPhotos", u".HCourriers",
                            u".HDocJoints", u".HDocJointEtablissement"})
    r.emplace_back(e);
  return r;
}

// Reached from LancerConstruction by virtual dispatch; the stream variant is not overridden here.
std::unique_ptr<TCompresseurAbZipper> TConstructeurArchiveBaseNebrix::CreerCompresseurFichier(
    const UString& ANomFichierZip) {
  auto c = std::make_unique<TCompresseurAbZipper>(&AbZipper());
  c->SetNomFichierZip(ANomFichierZip, false);
  return c;
}

TConstructeurArchiveBaseSansProfils::TConstructeurArchiveBaseSansProfils(
    TBaseXiSco* ABaseXiSco, TypeFichiersAnnexesArchives AFichiersAnnexesArchives, UString ANomBase)
    : TConstructeurArchiveBaseNebrix(ABaseXiSco, std::move(ANomBase)) {
  // Called from a constructor, so the virtual GetExtensionsIgnorees resolves to this class's
  // version even when a further derived object is being built.
  AjouterEmplacementsBase(AFichiersAnnexesArchives);
}

TConstructeurArchiveBaseSansProfils::TConstructeurArchiveBaseSansProfils(
    UString ANomBase, TypeFichiersAnnexesArchives AFichiersAnnexesArchives,
    uint32_t AIdentificateurBase, bool AAvecFichierCfg)
    : TConstructeurArchiveBaseNebrix(std::move(ANomBase), AIdentificateurBase),
      FAvecFichierCfg(AAvecFichierCfg) {
  // FAvecFichierCfg has to be set before this call, because GetExtensionsIgnorees reads it while
  // the base location is being filled.
  AjouterEmplacementsBase(AFichiersAnnexesArchives);
}

std::vector<UString> TConstructeurArchiveBaseSansProfils::GetExtensionsIgnorees() const {
  std::vector<UString> r = TConstructeurArchiveBaseNebrix::GetExtensionsIgnorees();
  // Exact comparison; a list without ".cfg" is left as it is.
  if (FAvecFichierCfg) std::erase(r, UString(u".cfg"));
  return r;
}

// The base goes in whatever the set holds, and always first. Each flag then adds its own
// locations, and the false passed to them selects the archiving side.
void TConstructeurArchiveBaseSansProfils::AjouterEmplacementsBase(TypeFichiersAnnexesArchives f) {
  const uint32_t LIdent = IdentificateurBase();
  auto LBase = std::make_unique<TEmplacementAArchiver_Base>(NomBase(), LIdent);
  LBase->SetExtensionsIgnorees(GetExtensionsIgnorees());
  LBase->SetAvecFichiersUtilisateurs(true);
  LBase->SetBaseEnMemoireParStream(f.Contient(FAA_BaseEnMemoireDirecte));
  AjouterEmplacement(std::move(LBase));
  if (f.Contient(FAA_Photos)) AjouterEmplacement(CreerEmplacementPhotos(LIdent, false));
  if (f.Contient(FAA_LettresTypes))
    AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Courriers>());
  // One flag brings four locations: the joined documents, those of the establishment, those of the
  // pupils and the corrected homework.
  if (f.Contient(FAA_DocumentsJoints)) {
    AjouterEmplacement(CreerEmplacementDocJoints(LIdent, false));
    AjouterEmplacement(CreerEmplacementDocJointEtablissement(LIdent, false));
    AjouterEmplacement(std::make_unique<TEmplacementAArchiver_DocJointEleve>(LIdent, false));
    AjouterEmplacement(CreerEmplacementCorrigeDevoir(LIdent, false));
  }
  if (f.Contient(FAA_CourriersArchives))
    AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Archives>(LIdent, false));
  if (f.Contient(FAA_InternetCategorie))
    AjouterEmplacement(CreerEmplacementInternetCategorie(LIdent, false));
  if (f.Contient(FAA_JournalEvt))
    AjouterEmplacement(std::make_unique<TEmplacementAArchiver_JournalEvenement>());
  if (f.Contient(FAA_QCM)) AjouterEmplacement(CreerEmplacementQCM(LIdent, false));
}

TConstructeurArchiveBaseComplete::TConstructeurArchiveBaseComplete(
    TBaseXiSco* ABaseXiSco, TypeFichiersAnnexesArchives AFichiers, UString ANomBase)
    : TConstructeurArchiveBaseSansProfils(ABaseXiSco, AFichiers, std::move(ANomBase)) {
  // The base class does not look at this flag, so the profiles are added here and come after all
  // the other locations.
  if (AFichiers.Contient(FAA_FichierProfils))
    AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Profils>());
}

TConstructeurArchiveBaseComplete::TConstructeurArchiveBaseComplete(
    UString ANomBase, TypeFichiersAnnexesArchives AFichiers, uint32_t AIdentificateurBase)
    : TConstructeurArchiveBaseSansProfils(std::move(ANomBase), AFichiers, AIdentificateurBase) {
  // Same rule as in the constructor for a loaded base; both must change together.
  if (AFichiers.Contient(FAA_FichierProfils))
    AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Profils>());
}

}  // namespace tessaron
