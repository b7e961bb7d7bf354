// The school product line's base-file administration service.
#include <cmath>

#include "database/NetBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CvPath.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ParametrageCreationBase.h"
#include "school/files/DernieresBasesOuvertes.h"
#include "school/files/GestionnaireNetBaseAffichee.h"
#include "school/files/ListeNetBases.h"
#include "school/files/UtilitaireParametresBase.h"
#include "server/GestionAProposBase.h"
#include "server/IntfServiceASFichierBaseNebrix.h"
#include "server/ServiceASFichierBase.h"
#include "server/ServiceASFichierBaseCommun.h"

namespace tessaron {

// Serves the console's Nebrix requests on the base at the displayed rank: creating an empty base,
// building or unpacking an archive, and reading its name, comment, history and table counts.
// Methods that need the current base look it up afresh through BaseCourante, so the journal is the
// only state the service adds. Inputs are checked before the displayed-base manager, the archive
// builder or the extractor is reached. A failed creation or unpacking is journaled with status 2
// before it goes back to the caller as an exception. The two declaration functions at the end put
// this service and its sibling on a proxy list.
TS_RESOURCESTRING(RS_CreationBaseVide, u"Création base vide %s");
TS_RESOURCESTRING(RS_EchecCreationBase, u"Echec création base %s (%s)");
TS_RESOURCESTRING(RS_GrilleNouvelleBaseInvalide,
                  u"Les paramètres de la grille de la nouvelle base sont invalides");

namespace administration_fichier_base {
namespace {

// The most places of a day: one per minute.
constexpr uint64_t KMaxPlacesParJour = 24 * 60;

// Refuses a grid that no base can hold: no working day, a first day outside
// 1 (Sunday) to 7, no place or sequence, sequences longer than a day or
// places shorter than a minute.
void VerifierGrilleNouvelleBase(const TypeParametresGrilleNouvelleBase& AGrille) {
  // One working day among JoursOuvres is enough; a week with none is refused below.
  bool LJourOuvre = false;
  for (bool j : AGrille.JoursOuvres) LJourOuvre = LJourOuvre || j;
  const double LDuree = static_cast<double>(AGrille.DureeSequence);
  // Widened to 64 bits before the multiplication, so that large counts from the console cannot
  // wrap round to a small, acceptable product.
  const uint64_t LPlaces = uint64_t(AGrille.PlacesParSequence) * AGrille.SequencesParJour;
  // DureeSequence is a fraction of a day. With 12 sequences of 1/24 and 2 places each, LPlaces is
  // 24 and the day is filled to 0.5, which passes; 25 such sequences give about 1.04 and are
  // refused. The isfinite test comes first because NaN would slip through a plain "greater than 1"
  // comparison.
  if (!LJourOuvre || AGrille.PremierJourSemaine < 1 || AGrille.PremierJourSemaine > 7 ||
      LPlaces == 0 || LPlaces > KMaxPlacesParJour || !std::isfinite(LDuree) || !(LDuree > 0) ||
      LDuree * AGrille.SequencesParJour > 1.0)
    throw Exception(Charger(RS_GrilleNouvelleBaseInvalide));
}

// The rows of a table less those it reserves (designated numbers in use).
int32_t ArticlesHorsReserves(const TCustomXi* ATable, std::initializer_list<uint32_t> AReserves) {
  // Reserved numbers are only counted, not looked up: 40 rows with two non-zero reserved numbers
  // give 38, and 39 if one of the two is 0, which means that it is not in use.
  int32_t n = TCustomXi::NbArticles(ATable);
  for (uint32_t r : AReserves)
    if (r != 0) --n;
  return n;
}

}  // namespace
}  // namespace administration_fichier_base

using namespace administration_fichier_base;

TypeTableauDonneesQuantitativesBaseSco DonneesQuantitativesBaseSco(TBaseXiSco* ABase) {
  // Value-initialised, so a count that is not filled in below stays 0.
  TypeTableauDonneesQuantitativesBaseSco d{};
  if (!ABase) return d;
  // Teachers, classes and subjects are tested for a nil table first, because their reserved
  // numbers are read from the table object itself. Teachers have two reserved rows, the empty one
  // and the undesignated one; the other two tables have one each.
  if (TXiProfesseur* t = ABase->XiProfesseur())
    d[DQ_Professeurs] =
        ArticlesHorsReserves(t, {t->NumeroProfesseurVide(), t->NumeroProfesseurNonDesigne()});
  if (TXiClasse* t = ABase->XiClasse())
    d[DQ_Classes] = ArticlesHorsReserves(t, {t->NumeroClasseVide()});
  d[DQ_Eleves] = TCustomXi::NbArticles(ABase->XiEleve());
  if (TXiMatiere* t = ABase->XiMatiere())
    d[DQ_Matieres] = ArticlesHorsReserves(t, {t->NumeroMatiereVide()});
  // The reserved empty group is counted off whether it is there or not, as
  // the console has always been shown: an empty table gives -1.
  d[DQ_Groupes] = TCustomXi::NbArticles(ABase->XiGroupe()) - 1;
  d[DQ_ElevesArchives] = TCustomXi::NbArticles(ABase->XiEleveHistorique());
  d[DQ_Devoirs] = TCustomXi::NbArticles(ABase->XiDevoir());
  d[DQ_Appreciations] = TCustomXi::NbArticles(ABase->XiAppreciation());
  d[DQ_Absences] = TCustomXi::NbArticles(ABase->XiAbsenceEleve());
  d[DQ_Suivis] = TCustomXi::NbArticles(ABase->XiSuiviAbsenceRetard());
  d[DQ_Notes] = TCustomXi::NbArticles(ABase->XiNoteDEleve());
  d[DQ_Orientations] = TCustomXi::NbArticles(ABase->XiOrientationEleve());
  d[DQ_Retards] = TCustomXi::NbArticles(ABase->XiRetard());
  return d;
}

// Publishes the interface to the consoles. It holds no pointer to a base between calls, since the
// base in service can be replaced by another call.
class TServiceASFichierBaseNebrix : public TServiceInvocable,
                                    public virtual IServiceASFichierBaseNebrix {
 public:
  TS_CLASSE(TServiceASFichierBaseNebrix, TServiceInvocable)
  TS_INTERFACES(IServiceASFichierBaseNebrix)
  TServiceASFichierBaseNebrix(TListeProxiesServicesInvocables* AListe,
                              IPtr<IAdminJournalEvenement> AJournal)
      : TServiceInvocable(AListe), FJournal(std::move(AJournal)) {}

  void CreerBaseVide(const TypeOctetsGrilleNouvelleBase& AParametrage,
                     const UString& ANomFichier) override;
  std::vector<uint8_t> FabriquerArchiveBase(
      const UString& ANomFichierBase,
      const TypeFichiersAnnexesArchives& ATypeFichiersSuppl) override;
  bool DecompacterArchiveBase(const UString& ANomFichierArchive,
                              const UString& ANomFichierBaseDecompactee,
                              const UString& AExtensionBase) override;
  UString GetNomEtablissement() override;
  void GetInfosAProposBase(UString& ACommentaireBase, TypeVersion& AVersionFichierBase,
                           UString& AStrTailleFichier, UString& AStrDateModification,
                           TDateTime& ADateModification, TEventsBase& AEventBases) override;
  void ModifierCommentaireBase(const UString& ACommentaireBase) override;
  TypeTableauDonneesQuantitativesBaseSco GetDonneesQuantitativesBaseSco() override;

 protected:
  // Only the two methods named here are reachable before the login. Their names are plain strings,
  // so renaming one in the interface means changing it here too.
  void DeclarerProxies() override {
    RecenserProxy(ProxyConsoles(InfoServiceInvocable<IServiceASFichierBaseNebrix>(),
                                {u"GetInfosAProposBase", u"GetDonneesQuantitativesBaseSco"}));
  }

 private:
  // Hides the namespace function of the same name and supplies the journal. The qualified call is
  // needed: inside the class the bare name would find this member.
  void Journaliser(int32_t AStatut, const UString& AMessage) {
    administration_fichier_base::Journaliser(FJournal.get(), AStatut, AMessage);
  }
  // The school base and the stored base of the current base; nil when none.
  static TBaseXiSco* BaseCourante(TNetBase** ANetBase = nullptr, bool AChargee = false);
  // May be nil, in which case nothing is journaled. It is also handed to TGestionAProposBase when
  // the comment is changed.
  IPtr<IAdminJournalEvenement> FJournal;
};

// ANetBase is written only when a stored base passes the tests, so callers set their pointer to
// nil beforehand. The result can still be nil with ANetBase filled, when the base at this rank is
// not a TBaseXiSco; callers that need only the stored base therefore test ANetBase. AChargee
// additionally demands that the base be loaded.
TBaseXiSco* TServiceASFichierBaseNebrix::BaseCourante(TNetBase** ANetBase, bool AChargee) {
  constexpr int32_t r = TGestionnaireNetBaseAffichee::KRang;
  IPtr<IListeNetBasesEtendue> LListe = ExtensionListeNetBases();
  TNetBase* LNetBase = LListe ? LListe->GetNetBase(r) : nullptr;
  if (!LNetBase || (AChargee && !LListe->BaseChargee(r))) return nullptr;
  if (ANetBase) *ANetBase = LNetBase;
  return dynamic_cast<TBaseXiSco*>(LListe->GetBaseXi(r));
}

// The checks stand inside the try block, so a refused path or grid is journaled like a failure of
// the creation itself.
void TServiceASFichierBaseNebrix::CreerBaseVide(const TypeOctetsGrilleNouvelleBase& AParametrage,
                                                const UString& ANomFichier) {
  try {
    VerifierCheminAbsolu(ANomFichier);
    // The decoded grid serves this check alone; the creation receives the original bytes through
    // SetOctets.
    VerifierGrilleNouvelleBase(GrilleNouvelleBaseDepuisOctets(AParametrage));
    auto LParametrage = Nouveau<TParametrageCreationBaseSCO>();
    LParametrage->SetOctets(AParametrage);
    // Required as an output argument of CreerBaseAffichee; the new base is not used here
    // afterwards.
    TBaseXi* LBaseXi = nullptr;
    CreerBaseAffichee(Nouveau<TIHMGestionFichierADistance>(), LParametrage.get(), ANomFichier,
                      LBaseXi);
    Journaliser(0, Format(RS_CreationBaseVide, {ANomFichier}));
  } catch (const Exception& e) {
    Journaliser(2, Format(RS_EchecCreationBase, {ANomFichier, e.Message()}));
    // A bare throw passes on the original exception with its own type, after the journal entry has
    // been made.
    throw;
  }
}

// Builds the whole archive in memory and returns its bytes. Without a list of open bases the
// answer is empty, whereas a missing builder raises.
std::vector<uint8_t> TServiceASFichierBaseNebrix::FabriquerArchiveBase(
    const UString& ANomFichierBase, const TypeFichiersAnnexesArchives& ATypeFichiersSuppl) {
  VerifierExistenceFichier(ANomFichierBase);
  IPtr<IListeNetBasesEtendue> LListe = ExtensionListeNetBases();
  if (!LListe) return {};
  IPtr<IConstructeurArchiveBaseFlux> LConstructeur =
      GetExtensionTypee<IConstructeurArchiveBaseFlux>();
  if (!LConstructeur) throw Exception(Charger(RS_ConstructeurArchiveIndisponible));
  TMemoryStream LFlux;
  TNetBase* LNetBase = nullptr;
  TBaseXiSco* LBase = BaseCourante(&LNetBase);
  // Chooses the source of the data. If the requested file is the one in service, the archive is
  // made from the base in memory; otherwise it is made from the file, whose identifier has to be
  // read first. Case is ignored, so D:\Bases\LYCEE.abc and d:\bases\lycee.abc count as the same
  // file.
  if (LBase &&
      ComparerSelonLocale(LListe->NomCompletFichierBase(TGestionnaireNetBaseAffichee::KRang),
                          ANomFichierBase, NORM_IGNORECASE) == 0)
    LConstructeur->ConstruireArchiveBaseChargee(LBase, ATypeFichiersSuppl, ANomFichierBase, &LFlux);
  else
    LConstructeur->ConstruireArchiveBaseNonChargee(ANomFichierBase, ATypeFichiersSuppl,
                                                   LireIdentificateurBase(ANomFichierBase), &LFlux);
  return std::move(LFlux.Octets());
}

bool TServiceASFichierBaseNebrix::DecompacterArchiveBase(const UString& ANomFichierArchive,
                                                         const UString& ANomFichierBaseDecompactee,
                                                         const UString& AExtensionBase) {
  // Gathers both kinds of failure, an exception and a false answer from the extractor, so that
  // they are reported in one place below.
  bool LFait = false;
  try {
    VerifierCheminAbsolu(ANomFichierArchive);
    VerifierCheminAbsolu(ANomFichierBaseDecompactee);
    // The extension is a plain one: the base cannot be written outside its folder.
    if (AExtensionBase.find_first_of(u"/\\") != UString::npos ||
        AExtensionBase.find(u"..") != UString::npos)
      throw Exception(Format(RS_ExtensionBaseInvalide, {AExtensionBase}));
    // The target is split into folder and bare name, and the extension asked for replaces the one
    // in the file name. D:\Bases\lycee.old with extension ".abc" is extracted as lycee.abc in
    // D:\Bases. No dot is inserted, so AExtensionBase must bring its own.
    const UString LRepertoire = TPath::ExtractFilePath(ANomFichierBaseDecompactee);
    const UString LNom =
        TPath::ChangeFileExt(TPath::ExtractFileName(ANomFichierBaseDecompactee), u"");
    // Called for its check alone; the joined path is not kept, because the extractor takes the
    // three parts separately.
    TPath::CheminVerifie(LRepertoire, LNom + AExtensionBase);
    IPtr<IDecompacteurArchiveBase> LExtracteur = GetExtensionTypee<IDecompacteurArchiveBase>();
    // An extractor that is not registered counts as a failed extraction.
    LFait = LExtracteur && LExtracteur->DecompacterArchiveBase(ANomFichierArchive, LRepertoire,
                                                               LNom, AExtensionBase);
  } catch (const Exception&) {
    // The text of the exception is dropped: the journal and the console get the general message
    // with the archive's name.
    LFait = false;
  }
  // Placed after the try block, so that the exception raised by the dialogue reaches the console
  // instead of being caught above.
  if (!LFait) {
    const UString LMessage = Format(RS_EchecDecompactageArchive, {ANomFichierArchive});
    Journaliser(2, LMessage);
    Nouveau<TIHMGestionFichierADistance>()->AfficherErreur(LMessage,
                                                           Charger(RS_TitreOuvrirArchiveCompactee));
  }
  // Reached after a successful extraction; a failure leaves through the dialogue's exception, not
  // through a false result.
  return true;
}

// Follows two links: the main establishment's number gives a row of the base's own table, and that
// row's NumeroEtablissement gives the row holding the name. For example, main number 3 may lead to
// establishment 17, whose Nom is returned. A zero number or an unreadable row at either step gives
// an empty name, as does a base that is not loaded.
UString TServiceASFichierBaseNebrix::GetNomEtablissement() {
  TBaseXiSco* LBase = BaseCourante(nullptr, true);
  if (!LBase || !LBase->XiEtablissementBase() || !LBase->XiEtablissement()) return {};
  TypeEtablissementBase LEtablissementBase;
  const uint32_t LNumero = LBase->XiEtablissementBase()->GetNumeroEtablissementPrincipal();
  if (LNumero == 0 || !LBase->XiEtablissementBase()->Lire(LNumero, LEtablissementBase)) return {};
  TypeEtablissement LEtablissement;
  if (LEtablissementBase.NumeroEtablissement == 0 ||
      !LBase->XiEtablissement()->Lire(LEtablissementBase.NumeroEtablissement, LEtablissement))
    return {};
  return LEtablissement.Nom;
}

void TServiceASFichierBaseNebrix::GetInfosAProposBase(
    UString& ACommentaireBase, TypeVersion& AVersionFichierBase, UString& AStrTailleFichier,
    UString& AStrDateModification, TDateTime& ADateModification, TEventsBase& AEventBases) {
  // All outputs are reset first, so that without a base the console receives empty values and not
  // what the variables held before.
  ACommentaireBase.clear();
  AVersionFichierBase = {};
  AStrTailleFichier.clear();
  AStrDateModification.clear();
  ADateModification = TDateTime(0);
  AEventBases.clear();
  TNetBase* LNetBase = nullptr;
  TBaseXiSco* LBase = BaseCourante(&LNetBase);
  // Tests the stored base, not LBase, which may be nil here and is passed on as it is.
  if (!LNetBase) return;
  auto LAPropos = Nouveau<TGestionAProposBase>(LBase, LNetBase);
  LAPropos->GetCommentaireBase(ACommentaireBase);
  LAPropos->GetVersionFichierBase(AVersionFichierBase);
  LAPropos->GetTailleEtDateFichier(AStrTailleFichier, AStrDateModification, ADateModification);
  const int32_t LNombre = LAPropos->GetNbInformationsBase();
  // The recorded operations are numbered from 1 to LNombre inclusive.
  for (int32_t i = 1; i <= LNombre; ++i) {
    TEventBase e;
    e.OperationAutomatique = LAPropos->EstOperationAutomatique(i);
    LAPropos->GetStrApplicationInfo(i, e.StrApplicationInfo);
    LAPropos->GetStrDate(i, e.StrDate);
    LAPropos->GetStrLibelle(i, e.StrLibelle);
    AEventBases.push_back(std::move(e));
  }
}

// Does nothing, and raises nothing, when there is no current base. Unlike the reading above, the
// journal is passed on with the change.
void TServiceASFichierBaseNebrix::ModifierCommentaireBase(const UString& ACommentaireBase) {
  TNetBase* LNetBase = nullptr;
  TBaseXiSco* LBase = BaseCourante(&LNetBase);
  if (!LNetBase) return;
  Nouveau<TGestionAProposBase>(LBase, LNetBase, FJournal)
      ->ModifierCommentaireBase(ACommentaireBase);
}

TypeTableauDonneesQuantitativesBaseSco
TServiceASFichierBaseNebrix::GetDonneesQuantitativesBaseSco() {
  // Without a current base the nil pointer goes through, and the console receives zeros.
  return DonneesQuantitativesBaseSco(BaseCourante());
}

IPtr<IInterface> CreerServiceASFichierBaseNebrix(TListeProxiesServicesInvocables* AListe,
                                                 IPtr<IAdminJournalEvenement> AJournal) {
  // The caller may ignore the result, as DeclarerServicesASFichierBase does: the proxy on AListe
  // keeps the service alive.
  auto LService = Nouveau<TServiceASFichierBaseNebrix>(AListe, std::move(AJournal));
  return IPtr<IInterface>(static_cast<IServiceASFichierBaseNebrix*>(LService.get()));
}

void DeclarerServicesASFichierBase(TListeProxiesServicesInvocables* AListe,
                                   IPtr<IGestionDernieresBasesOuvertes> ADernieresBases,
                                   IPtr<IAdminJournalEvenement> AJournal) {
  // The journal is copied here and moved only into the second call; moving it in the first would
  // leave the second service without one.
  CreerServiceASFichierBase(AListe, std::move(ADernieresBases), AJournal);
  CreerServiceASFichierBaseNebrix(AListe, std::move(AJournal));
}

}  // namespace tessaron
