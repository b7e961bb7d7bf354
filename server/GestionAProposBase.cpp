// About the base.
#include "server/GestionAProposBase.h"

#include <cmath>

#include "database/NetBase.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/files/ListeNetBases.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "server/IntfCommentaireBase.h"

namespace tessaron {

namespace {

// The labels of TypeInfoBaseOperation, by value.
constexpr TChaineRessource KLibellesInfoBaseOperation[KNombreInfoBaseOperations] = {
    {"RS_IBO_NonDefini", u"?"},
    {"RS_IBO_Creation", u"Création de la base vide"},
    {"RS_IBO_CreationDepuisAncienneBase", u"Création de la base à partir d'une ancienne base"},
    {"RS_IBO_Conversion", u"Conversion de la base"},
    {"RS_IBO_ImportAbsRetBase", u"Récupération des absences et retards depuis une autre base"},
    {"RS_IBO_ImportAbsRetDBF", u"Récupération des absences et retards à partir de fichiers DBF"},
    {"RS_IBO_ImportMoyenne", u"Récupération des moyennes à partir de fichiers DBF"},
    {"RS_IBO_ImportFichiersAppreciation",
     u"Récupération des appréciations à partir de fichiers DBF"},
    {"RS_IBO_ImportMaquette", u"Récupération des maquettes de bulletins depuis une autre base"},
    {"RS_IBO_ImportAsciiEleve", u"Import texte des élèves"},
    {"RS_IBO_ImportAsciiLienGroupeEleve", u"Import texte des liens entre groupes et élèves"},
    {"RS_IBO_ImportOrientation", u"Récupération des orientations depuis une autre base"},
    {"RS_IBO_ImportMotifAbsRet",
     u"Récupération des motifs d'absences et de retards depuis une autre base"},
    {"RS_IBO_ImportAppreciation", u"Récupération des appréciations depuis une autre base"},
    {"RS_IBO_ImportInspecteurs", u"Récupération des inspecteurs depuis une autre base"},
    {"RS_IBO_ImportDisciplines", u"Récupération des disciplines depuis une autre base"},
    {"RS_IBO_ImportLoginsMDPProfs",
     u"Récupération des identifiants et mots de passe des professeurs"},
    {"RS_IBO_ImportLoginsMDPResponsables",
     u"Récupération des identifiants et mots de passe des responsables"},
    {"RS_IBO_ImportLoginsMDPEleves", u"Récupération des identifiants et mots de passe des élèves"},
    {"RS_IBO_ImportLoginsMDPPersonnels",
     u"Récupération des identifiants et mots de passe des personnels"},
    {"RS_IBO_ImportLoginsMDPInspecteurs",
     u"Récupération des identifiants et mots de passe des inspecteurs"},
    {"RS_IBO_CreationGEP", u"Construction depuis GEP"},
    {"RS_IBO_ImportGEPEleve", u"Récupération des élèves depuis GEP"},
    {"RS_IBO_ImportGEPMajEleve", u"Mise à jour des élèves depuis GEP"},
    {"RS_IBO_ImportGEPOrientation", u"Récupération des orientations depuis GEP"},
    {"RS_IBO_ImportGEPAbsRet", u"Récupération des absences et retards depuis GEP"},
    {"RS_IBO_ImportGEPMajProf", u"Mise à jour des professeurs depuis GEP"},
    {"RS_IBO_ImportGEPProf", u"Récupération des professeurs depuis GEP"},
    {"RS_IBO_CreationKIV", u"Création de la base à partir d'KIV"},
    {"RS_IBO_ImportKIV", u"Récupération des données depuis KIV"},
    {"RS_IBO_ImportKIVMajEleve", u"Mise à jour des élèves depuis KIV"},
    {"RS_IBO_ImportKIVEleve", u"Récupération des élèves depuis KIV"},
    {"RS_IBO_ImportKIVAffectationEleve", u"Récupération des affectations des élèves depuis KIV"},
    {"RS_IBO_ImportKIVGroupesGAEVEleve", u"Récupération des groupes GAEV des élèves depuis KIV"},
    {"RS_IBO_ImportKIVMajProf", u"Mise à jour des professeurs depuis KIV"},
    {"RS_IBO_ImportKIVAbsProf", u"Récupération des absences des professeurs depuis KIV"},
    {"RS_IBO_ImportKIVProf", u"Récupération des professeurs depuis KIV"},
    {"RS_IBO_ImportKIVConseil", u"Récupération des conseils de classe depuis KIV"},
    {"RS_IBO_ImportKIVAuto", u"Récupération automatique des données depuis KIV"},
    {"RS_IBO_ImportCOBAAbs", u"Récupération des absences depuis une autre base"},
    {"RS_IBO_CreationQT", u"Création de la base à partir de QUARTELSYNTH"},
    {"RS_IBO_ImportQT", u"Récupération des données depuis QUARTELSYNTH"},
    {"RS_IBO_ImportQTMajEleve", u"Mise à jour des élèves depuis QUARTELSYNTH"},
    {"RS_IBO_ImportQTEleve", u"Récupération des élèves depuis QUARTELSYNTH"},
    {"RS_IBO_ImportQTAffectationEleve",
     u"Récupération des affectations des élèves depuis QUARTELSYNTH"},
    {"RS_IBO_ImportQTAuto", u"Récupération automatique des données depuis QUARTELSYNTH"},
    {"RS_IBO_CreationSCO", u"Récupération des données élèves depuis SIECLE"},
    {"RS_IBO_ImportSCO", u"Import des données élèves depuis SIECLE"},
    {"RS_IBO_ImportSCOMaj", u"Mise à jour des données élèves depuis SIECLE"},
    {"RS_IBO_CreationSTS", u"Construction depuis STSWEB"},
    {"RS_IBO_ImportSTSMaj", u"Mise à jour depuis STSWEB"},
    {"RS_IBO_CreationSTS2emeEtablissement", u"Construction du second établissement depuis STSWEB"},
    {"RS_IBO_ImportSTSCorrespondance", u"Correspondance des données depuis STSWEB"},
    {"RS_IBO_ImportSTSMajEtNouveaux", u"Mise à jour et ajout des nouvelles données depuis STSWEB"},
    {"RS_IBO_ImportSTSNouveaux", u"Ajout des nouvelles données depuis STSWEB"},
    {"RS_IBO_STSFusionDesEtablissements", u"Fusion des établissements STSWEB"},
    {"RS_IBO_ImportSCOCodification", u"Récupération des codifications depuis SIECLE"},
    {"RS_IBO_ImportSCOMajEtNouveaux", u"Mise à jour et ajout des nouveaux élèves depuis SIECLE"},
    {"RS_IBO_CreationSCOEtAppartenance",
     u"Récupération des données élèves et de leurs appartenances depuis SIECLE"},
    {"RS_IBO_ImportSCOEtAppartenance",
     u"Import des données élèves et de leurs appartenances depuis SIECLE"},
    {"RS_IBO_ImportSCOMajEtAppartenance",
     u"Mise à jour des données élèves et de leurs appartenances depuis SIECLE"},
    {"RS_IBO_ImportSCOMajEtNouveauxEtAppartenance",
     u"Mise à jour et ajout des nouveaux élèves et de leurs appartenances depuis SIECLE"},
    {"RS_IBO_Fusion", u"Fusion de base"},
    {"RS_IBO_ConversionGrilleHoraire", u"Conversion de la grille horaire"},
    {"RS_IBO_ModificationAnneeScolaire", u"Modification de l'année scolaire"},
    {"RS_IBO_ChangementAnneeScolaire", u"Changement d'année scolaire"},
    {"RS_IBO_CreationPROECO", u"Construction depuis PROECO"},
    {"RS_IBO_ImportPROECOMaj", u"Mise à jour depuis PROECO"},
    {"RS_IBO_CreationPROECO2emeEtablissement",
     u"Construction du second établissement depuis PROECO"},
    {"RS_IBO_ImportPROECOCorrespondance", u"Correspondance des données depuis PROECO"},
    {"RS_IBO_ImportPROECOMajEtNouveaux",
     u"Mise à jour et ajout des nouvelles données depuis PROECO"},
    {"RS_IBO_ImportPROECONouveaux", u"Ajout des nouvelles données depuis PROECO"},
    {"RS_IBO_PROECOFusionDesEtablissements", u"Fusion des établissements PROECO"},
    {"RS_IBO_ImportAscii", u"Import texte des"},
    {"RS_IBO_ImportEmploiDuTemps", u"Import de l'emploi du temps"},
    {"RS_IBO_CalculCours", u"Placement automatique des cours"},
    {"RS_IBO_CalculConseil", u"Placement automatique des conseils de classe"},
    {"RS_IBO_CalculRencontre", u"Placement automatique des rencontres"},
    {"RS_IBO_OptimisationEmploiDuTemps", u"Optimisation de l'emploi du temps"},
    {"RS_IBO_OptimisationPermanence", u"Optimisation des permanences"},
    {"RS_IBO_ImportAutreBase", u"Récupération de données à partir d'une base de l'année "},
    {"RS_IBO_ImportAutreBaseAutorisation",
     u"Récupération des autorisations à partir d'une base de l'année "},
    {"RS_IBO_ImportAutreBaseBulletin",
     u"Récupération des bulletins à partir d'une base de l'année "},
    {"RS_IBO_ImportAutreBaseCahierDeTexte",
     u"Récupération des cahiers de textes à partir d'une base de l'année "},
    {"RS_IBO_ImportAutreBasePublipostage",
     u"Récupération des modèles de publipostage à partir d'une base de l'année "},
    {"RS_IBO_ImportAutreBaseCompetence",
     u"Récupération des compétences à partir d'une base de l'année "},
    {"RS_IBO_ImportAutreBaseEmail",
     u"Récupération des adresses e-mail à partir d'une base de l'année "},
    {"RS_IBO_ImportAutreBaseEtablissement",
     u"Récupération des établissements à partir d'une base de l'année "},
    {"RS_IBO_ImportAutreBaseIdentifiantEtMdp",
     u"Récupération des identifiants et mots de passe à partir d'une base de l'année "},
    {"RS_IBO_ImportAutreBaseInspecteurPedagogique",
     u"Récupération des inspecteurs pédagogiques à partir d'une base de l'année "},
    {"RS_IBO_ImportAutreBaseMenuCantine",
     u"Récupération des menus de la cantine à partir d'une base de l'année "},
    {"RS_IBO_ImportAutreBaseOrientation",
     u"Récupération des orientations à partir d'une base de l'année "},
    {"RS_IBO_ImportAutreBaseProgression",
     u"Récupération des progressions à partir d'une base de l'année "},
    {"RS_IBO_ImportAutreBaseStage", u"Récupération des stages à partir d'une base de l'année "},
    {"RS_IBO_ImportAutreBaseVieScolaire",
     u"Récupération des données de vie scolaire à partir d'une base de l'année "},
    {"RS_IBO_RepartitionCoursDansGroupeSalle",
     u"Répartition automatique de cours dans les salles d'un groupe de salles"},
};
static_assert(std::size(KLibellesInfoBaseOperation) ==
              size_t(IBO_RepartitionCoursDansGroupeSalle) + 1);

TS_RESOURCESTRING(RS_EchecModificationCommentaireBase,
                  u"Echec de la modification du commentaire de la base (%s)");

// The product of the history's product names, compared exactly; 0 for another.
uint8_t ProduitDeNomProduit(const UString& ANom) {
  if (ANom == u"KIV") return PCV_KIV;
  if (ANom == u"MALVERO") return PCV_MALVERO;
  if (ANom == u"QUARTELSYNTH") return PCV_QT;
  return 0;
}

void JournaliserEchecCommentaire(IPtr<IAdminJournalEvenement> AJournal, const UString& AMessage) {
  if (!AJournal) AJournal = GetAdminJournalEvenement();
  if (AJournal)
    AJournal->AjouterEvenement(u"HIST", 2, Format(RS_EchecModificationCommentaireBase, {AMessage}));
}

}  // namespace

UString LibelleInfoBaseOperation(uint32_t AOperation) {
  if (AOperation >= static_cast<uint32_t>(KNombreInfoBaseOperations)) return u" ";
  return Charger(KLibellesInfoBaseOperation[AOperation]);
}

UString LibelleInformationBase(const TypeInformationBase& AInformation,
                               const UString& AVersionBase) {
  UString LLibelle = LibelleInfoBaseOperation(static_cast<uint32_t>(AInformation.Operation));
  if ((AInformation.Operation == IBO_CreationDepuisAncienneBase ||
       AInformation.Operation == IBO_Conversion) &&
      AInformation.BaseInfo.NoVersion != 0)
    LLibelle += u" " + AVersionBase;
  if (AInformation.ResultatOperation == IBR_Echec)
    LLibelle = Charger(RS_EchecOperationInfoBase) + LLibelle;
  if (!AInformation.ComplementInfo.empty()) LLibelle += u" " + AInformation.ComplementInfo;
  return LLibelle;
}

UString TexteVersionInformationBase(const TypeInformationBase& AInformation) {
  const TypeInfoBaseApplication& LAppli = AInformation.ApplicationInfo;
  uint8_t LType;
  if (LAppli.TypeAppli <= IBTA_ClientAdministration)
    LType = static_cast<uint8_t>(LAppli.TypeAppli);
  else if (LAppli.TypeAppli == IBTA_Tulvanex)
    LType = KTypeApplicationTulvanex;
  else
    return {};
  const uint8_t LProduit = ProduitDeNomProduit(LAppli.IDNomProduit);
  if (LProduit == 0) return {};
  IPtr<IInformationApplication> LInfo = GetInformationApplication();
  if (!LInfo) return {};
  TypeVersion LVersion;
  TypeVersionDeVersion(AInformation.BaseInfo, LVersion);
  return LInfo->GetLibelleVersionAutre(LVersion, 4, LType, LProduit, 0);
}

UString TexteTailleFichier(int64_t ATaille) {
  const int64_t LKo = ATaille / 1024;
  if (LKo != 0) return Format(u"%d", {static_cast<long long>(LKo + 1)}) + Charger(RS_UniteKo);
  return Format(u"%d", {static_cast<long long>(ATaille)});
}

UString TexteDateInformationBase(TDateTime ADate) {
  if (!(ADate.Valeur > 0) || !DateDansLimites(ADate.Valeur)) return {};
  return FormaterDate(u"dd/mm/yyyy hh:mm", ADate.Valeur);
}

bool TailleEtDateFichier(const UString& ANomFichier, UString& AStrTaille, UString& AStrDate,
                         TDateTime& ADate) {
  AStrTaille.clear();
  AStrDate.clear();
  if (ANomFichier.empty() || !TFile::Exists(ANomFichier)) return false;
  AStrTaille = TexteTailleFichier(TFile::GetSize(ANomFichier));
  const TDateTime LDate = TFile::LastWriteTime(ANomFichier);
  if (DateDansLimites(LDate.Valeur)) AStrDate = FormaterDate(u"dd/mm/yyyy hh:nn:ss", LDate.Valeur);
  ADate = LDate;
  return true;
}

void VerifierDateEffetMinimum(TDateTime ADate, TDateTime APremiereDate, TDateTime ADerniereDate) {
  const double d = ADate.Valeur;
  if (d == -1 || d == -2 || d == -3) return;
  const double LJour = std::floor(d);
  if (LJour < std::floor(APremiereDate.Valeur) || LJour > std::floor(ADerniereDate.Valeur))
    throw EErreurDateEffetMinHorsAnneeScolaire();
}

// --- TGestionAProposBase

void TGestionAProposBase::GetCommentaireBase(UString& ACommentaire) {
  ACommentaire.clear();
  if (FBaseXiSco && FBaseXiSco->ParametresConfiguration())
    ACommentaire = FBaseXiSco->ParametresConfiguration()->GetCommentaireBase();
}

void TGestionAProposBase::GetVersionFichierBase(TypeVersion& AVersion) {
  AVersion = FNetBase ? FNetBase->GetVersionEcrite() : TypeVersion();
}

void TGestionAProposBase::ModifierCommentaireBase(const UString& ACommentaire) {
  try {
    IPtr<IServiceCommentaireBase> LService = Service<IServiceCommentaireBase>(FBaseXiSco);
    if (!LService)
      throw Exception(Format(RS_ServiceNonRecense, {IServiceCommentaireBase::IID.VersTexte()}));
    LService->ModifierCommentaireBase(ACommentaire);
  } catch (const Exception& e) {
    // The comment stays as it was; the administrator finds why in the journal.
    JournaliserEchecCommentaire(FJournal, e.Message());
  }
}

void TGestionAProposBase::GetNomFichierBase(bool AAvecChemin, UString& ANom) {
  ANom.clear();
  if (!FNetBase) return;
  UString LChemin = FNetBase->GetChemin();
  // The base's rank in the list of open bases, when there is a list.
  if (IPtr<IListeNetBasesEtendue> LListe = ExtensionListeNetBases()) {
    const int32_t LRang = LListe->RangDeNetBase(FNetBase);
    if (LRang < 0) return;
    LChemin = LListe->NomCompletFichierBase(LRang);
  }
  ANom = AAvecChemin ? LChemin : TPath::ExtractFileName(LChemin);
}

void TGestionAProposBase::GetTailleEtDateFichier(UString& AStrTaille, UString& AStrDate,
                                                 TDateTime& ADate) {
  UString LNom;
  GetNomFichierBase(true, LNom);
  TailleEtDateFichier(LNom, AStrTaille, AStrDate, ADate);
}

int32_t TGestionAProposBase::GetNbInformationsBase() {
  return FBaseXiSco && FBaseXiSco->XiInformationBase()
             ? FBaseXiSco->XiInformationBase()->NbArticles()
             : 0;
}

bool TGestionAProposBase::LireInformation(int32_t ANumero, TypeInformationBase& AInformation) {
  TXiInformationBase* LTable = FBaseXiSco ? FBaseXiSco->XiInformationBase() : nullptr;
  if (!LTable || ANumero < 1 || ANumero > LTable->IndexDate()->NbNumeros()) return false;
  const uint32_t LNumero = LTable->IndexDate()->NumeroDeRang(ANumero);
  return LNumero != 0 && LTable->Lire(LNumero, AInformation);
}

bool TGestionAProposBase::EstOperationAutomatique(int32_t ANumero) {
  TypeInformationBase LInformation;
  return LireInformation(ANumero, LInformation) &&
         TXiInformationBase::EstImportAutomatique(LInformation);
}

void TGestionAProposBase::GetStrLibelle(int32_t ANumero, UString& ALibelle) {
  ALibelle.clear();
  TypeInformationBase LInformation;
  if (!LireInformation(ANumero, LInformation)) return;
  ALibelle = LibelleInformationBase(LInformation, TexteVersionInformationBase(LInformation));
}

void TGestionAProposBase::GetStrDate(int32_t ANumero, UString& ADate) {
  ADate.clear();
  TypeInformationBase LInformation;
  if (LireInformation(ANumero, LInformation)) ADate = TexteDateInformationBase(LInformation.Date);
}

void TGestionAProposBase::GetStrApplicationInfo(int32_t ANumero, UString& AInfo) {
  AInfo.clear();
  TypeInformationBase LInformation;
  if (LireInformation(ANumero, LInformation) &&
      !LInformation.ApplicationInfo.TitreApplication.empty())
    AInfo = Format(RS_EffectueAvec, {LInformation.ApplicationInfo.TitreApplication});
}

TS_DECLARER_CLASSE_SERIALISABLE(EErreurDateEffetMinHorsAnneeScolaire);

}  // namespace tessaron
