#include "server/ExportAutoMalVero.h"

#include <cmath>
#include <variant>

#include "database/PublisherBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/CvDirectory.h"
#include "network/I_Serveur.h"
#include "school/base/BaseXiSco.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/tasks/ExportDBFVersSocleENT.h"
#include "service/application/ApplicationCorva.h"
#include "service/base/NotificationChgtKIV.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_EAMProblemeExport, u"Problème lors de l'export MALVERO automatique");
TS_RESOURCESTRING(RS_EAMExceptionExport, u"Exception levée lors de l'export auto malvero");
TS_RESOURCESTRING(
    RS_EAMRepertoireAbsent,
    u"Le répertoire %s n'existe pas ! Veuillez modifier le répertoire (Menu Fichier > "
    u"Vers MALVERO > Export automatisé).");
TS_RESOURCESTRING(RS_EAMTitreExport, u"Export automatisé vers MALVERO");
TS_RESOURCESTRING(RS_EAMHebergementAbsent,
                  u" Votre numéro d'hébergement n'est pas renseigné dans la base");

constexpr const char16_t* KEAMCategorie = u"Export";
constexpr const char16_t* KEAMParametre = u"PEXPORTMv";
constexpr uint32_t KEAMMinutesParJour = 1440;
constexpr int32_t KEAMDureeMessage = 5000;

void JournaliserEAM(const UString& AInformation, const UString& ADetail) {
  try {
    if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
      j->AjouterEvenement(KEAMCategorie, UString(), 1, AInformation, ADetail);
  } catch (const std::exception&) {
    // A journal that cannot be written never stops the export.
  }
}

TS_RESOURCESTRING(RS_EAMSansBase, u"Aucune base ouverte à exporter");
TS_RESOURCESTRING(RS_EAMEchec, u"L'export vers MALVERO n'a pas abouti.");

// The product's table export: the export driver over the demand.
class TExportationMalVeroSco : public TObjetInterfacable, public virtual IExportationMalVero {
 public:
  TS_CLASSE(TExportationMalVeroSco, TObjetInterfacable)
  TS_INTERFACES(IExportationMalVero)
  TExportationMalVeroSco() : TObjetInterfacable(true) {}
  void Exporter(TBaseXiSco* ABase, const TypeDemandeExportMv& ADemande) override {
    if (!ABase) throw Exception(Charger(RS_EAMSansBase));
    TExportation x(ABase, TypeModeImportExport::ExportDBase);
    x.DefinirEtablissement(ADemande.Etablissement == 0 ? -1 : int64_t(ADemande.Etablissement));
    x.FFileOrPathToExport = ADemande.Chemin;
    IPtr<IServeur> LServeur = ExtensionServeur();
    x.FServeurReseauActif = LServeur && LServeur->EstActif();
    if (ADemande.Destination == TypeDestinationExportMv::DE_Distant) {
      x.FDestinationExport = TypeDestinationExport::DE_Distant;
      x.FAdresseServiceWeb = ADemande.AdresseServiceWeb;
      x.FNumeroHebergement = ADemande.NumeroHebergement;
    }
    if (!x.Exporter(false, false)) throw Exception(Charger(RS_EAMEchec));
  }
};

}  // namespace

TypeExportAutoMalVero ParametresExportAutoMalVeroParDefaut() {
  TypeExportAutoMalVero p;
  p.Activer = false;
  p.TypeModif = CToutesModificationsExportAutoMv;
  p.ExportOnSave = false;
  p.ExportPourTousEtabs = false;
  p.HeureExport = 480;
  p.HeureFixe = true;
  p.PeriodeExport = TypeDuree(1.0);
  p.Export2012 = false;
  return p;
}

TypeExportAutoMalVero ParametresExportAutoMalVeroValides(const TypeExportAutoMalVero& AParametres) {
  // A time of day is under 1440 minutes: a larger one would put the first
  // export days away.
  if (AParametres.HeureExport >= KEAMMinutesParJour ||
      AParametres.PeriodeExport.ComparerAvec(1.0) > 0 ||
      std::isnan(AParametres.PeriodeExport.FValeur))
    return ParametresExportAutoMalVeroParDefaut();
  return AParametres;
}

IPtr<IExportationMalVero> ExportationMalVeroProduit() {
  return Nouveau<TExportationMalVeroSco>();
}

bool EstUneAdresseHttpDeServiceWeb(const UString& AAdresse) {
  auto Commence = [&](UStringView APrefixe) {
    if (AAdresse.size() <= APrefixe.size()) return false;
    for (size_t i = 0; i < APrefixe.size(); ++i) {
      char16_t c = AAdresse[i];
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
      if (c != APrefixe[i]) return false;
    }
    return true;
  };
  return Commence(u"http://") || Commence(u"https://");
}

// ---------------------------------------------------------------------------

TTacheExportAutoMALVERO::TTacheExportAutoMALVERO(TBaseXiSco* ABase,
                                                 TParametresTachesAuto* AParametres,
                                                 bool AParBoucleServices, bool AServeur)
    : TTacheSauvegarde(AParBoucleServices),
      FBaseXiSco(ABase),
      FParametresExport(ParametresExportAutoMalVeroParDefaut()),
      FServeur(AServeur),
      FParametresBase(AParametres) {
  TTacheExportAutoMALVERO::RechargerParametres(false);
  SetActive(false);
  FPublisher = FParametresBase ? FParametresBase->Publisher() : nullptr;
  if (FPublisher)
    FPublisher->GestionAbonnementParametreBase(true, FParametresBase, cNotifApresModification,
                                               KEAMParametre,
                                               &TTacheExportAutoMALVERO::SurNotification, this);
}

TTacheExportAutoMALVERO::~TTacheExportAutoMALVERO() {
  if (FPublisher)
    FPublisher->GestionAbonnementParametreBase(false, FParametresBase, cNotifApresModification,
                                               KEAMParametre,
                                               &TTacheExportAutoMALVERO::SurNotification, this);
}

void TTacheExportAutoMALVERO::SurNotification(void* AContexte, TPublisher*,
                                              std::span<const UString>, void* AArgument) {
  // The argument is the changed copy's "CS" flag.
  const auto* LValeur = static_cast<const TypeValeurParametre*>(AArgument);
  if (!LValeur || !std::holds_alternative<bool>(*LValeur)) return;
  static_cast<TTacheExportAutoMALVERO*>(AContexte)->SurChangementParametre(
      std::get<bool>(*LValeur));
}

void TTacheExportAutoMALVERO::SetActive(bool AActive) {
  const bool LAvant = FActive;
  if (AActive) FExportAutorise = true;
  TTacheSauvegarde::SetActive(AActive);
  if (LAvant != FActive) NotifierChangement();
}

void TTacheExportAutoMALVERO::TraiterErreurSauvegarde(const IPtr<IErreur>& AErreur) {
  if (!AErreur) return;
  MessageSimpleTemporise(TexteErreur(AErreur), Charger(RS_EAMProblemeExport), KEAMDureeMessage, 0,
                         8, 0);
}

bool TTacheExportAutoMALVERO::PeutExecuter() {
  return TTacheSauvegarde::PeutExecuter() && FActive;
}

void TTacheExportAutoMALVERO::RechargerParametres(bool) {
  SetActive(false);
  const double LMaintenant = MaintenantTachesPlanifiees();
  const double LMinuit = std::trunc(LMaintenant);
  if (FParametresExport.HeureFixe) {
    SetPeriode(TypeDuree(1.0));
    double LDebut =
        LMinuit + static_cast<double>(FParametresExport.HeureExport) / KEAMMinutesParJour;
    if (LMaintenant > LDebut) LDebut += 1.0;
    SetDebut(LDebut);
  } else {
    SetPeriode(FParametresExport.PeriodeExport);
    SetDebut(LMaintenant + FParametresExport.PeriodeExport.FValeur);
  }
}

void TTacheExportAutoMALVERO::ChargerParametres(const TypeExportAutoMalVero& AParametres,
                                                bool ADesactiver) {
  FParametresExport = ParametresExportAutoMalVeroValides(AParametres);
  RechargerParametres(ADesactiver);
}

void TTacheExportAutoMALVERO::ChargerDepuisBase(bool ADesactiver) {
  ChargerParametres(FParametresBase ? FParametresBase->GetParametresExportAutoMalVero(FServeur)
                                    : ParametresExportAutoMalVeroParDefaut(),
                    ADesactiver);
}

void TTacheExportAutoMALVERO::SurChangementParametre(bool AClientServeur) {
  if (AClientServeur == FServeur) ChargerDepuisBase(false);
}

void TTacheExportAutoMALVEROServeur::RechargerParametres(bool ADesactiver) {
  TTacheExportAutoMALVERO::RechargerParametres(ADesactiver);
  if (Parametres().Activer && !ADesactiver) SetActive(true);
  NotifierChangement();
}

// ---------------------------------------------------------------------------

TExportAutoMALVERO::TExportAutoMALVERO(TTacheExportAutoMALVERO* ATache,
                                       IPtr<IExportationMalVero> AExportation,
                                       IPtr<INotificationChgtKIV> ANotification)
    : TObjetInterfacable(true),
      FTache(ATache),
      FExportation(AExportation ? std::move(AExportation) : ExportationMalVeroProduit()),
      FNotification(std::move(ANotification)) {}

void TExportAutoMALVERO::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  if (FTache) FTache->AjouterSauvegardable(IPtr<ISauvegardable>(this));
}

void TExportAutoMALVERO::Detacher() {
  if (FTache) FTache->EnleverSauvegardable(IPtr<ISauvegardable>(this));
}

void TExportAutoMALVERO::Sauvegarder(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  try {
    ExporterSiModifications();
  } catch (const Exception& e) {
    JournaliserEAM(Charger(RS_EAMExceptionExport), e.Message());
  }
}

void TExportAutoMALVERO::ExporterSiModifications() {
  IPtr<INotificationChgtKIV> LMarques = FNotification ? FNotification : GetNotificationChgtKIV();
  struct TEffacer {
    INotificationChgtKIV* Marques;
    ~TEffacer() {
      if (Marques) Marques->EffacerMarques(CConsommateurExportMalVero);
    }
  } LEffacer{LMarques.get()};
  if (!LMarques || !FTache) return;
  const TypeExportAutoMalVero& p = FTache->Parametres();
  bool LModifie = false;
  for (uint8_t k = 0; k < 4 && !LModifie; ++k)
    LModifie = (p.TypeModif & (1u << k)) != 0 &&
               LMarques->EstChangementMarque(k, CConsommateurExportMalVero);
  if (!LModifie) return;

  const std::vector<TypeEtablissementExportMv> LEtablissements = ListerEtablissements();
  const TypeEtablissementExportMv* LPrincipal = nullptr;
  for (const auto& e : LEtablissements)
    if (e.Principal) {
      LPrincipal = &e;
      break;
    }
  const bool LPourTous = p.ExportPourTousEtabs && LEtablissements.size() > 1;
  bool LHebergement = false;
  if (p.Activer) {
    if (p.ExportPourTousEtabs)
      LHebergement = LPrincipal && !LPrincipal->NumeroHebergement.empty();
    else
      for (const auto& e : LEtablissements)
        LHebergement = LHebergement || !e.NumeroHebergement.empty();
  }
  if (LHebergement) {
    if (LPourTous) {
      ExporterVersHebergement(0, LPrincipal->NumeroHebergement);
      return;
    }
    for (const auto& e : LEtablissements)
      if (!e.NumeroHebergement.empty()) ExporterVersHebergement(e.Numero, e.NumeroHebergement);
    return;
  }
  if (LPourTous) {
    ExporterVers(0, LPrincipal ? LPrincipal->CheminExport : UString());
    return;
  }
  for (const auto& e : LEtablissements)
    if (!e.CheminExport.empty()) ExporterVers(e.Numero, e.CheminExport);
}

void TExportAutoMALVERO::Executer(const TypeDemandeExportMv& ADemande, bool AExecuter,
                                  const UString& AMessage) {
  const bool LEmpile = EmpilerGestionMessages();
  struct TDepiler {
    TExportAutoMALVERO* Moi;
    bool Empile;
    ~TDepiler() {
      if (Empile) Moi->DepilerGestionMessages();
    }
  } LDepiler{this, LEmpile};
  if (AExecuter)
    FExportation->Exporter(FTache ? FTache->BaseXiSco() : nullptr, ADemande);
  else
    MessageSimpleAvecTitre(AMessage, Charger(RS_EAMTitreExport));
}

void TExportAutoMALVERO::ExporterVers(uint32_t AEtablissement, const UString& AAdresse) {
  TypeDemandeExportMv d;
  d.Format = FTache && FTache->Parametres().Export2012 ? 1 : 2;
  d.Etablissement = AEtablissement;
  d.Chemin = AAdresse;
  const bool LServiceWeb = EstUneAdresseHttpDeServiceWeb(AAdresse);
  if (LServiceWeb) {
    d.Destination = TypeDestinationExportMv::DE_Distant;
    d.AdresseServiceWeb = AAdresse;
  }
  // A folder is used only when it exists; it is never created here.
  const bool LValide = LServiceWeb || (!AAdresse.empty() && TDirectory::Exists(AAdresse));
  Executer(d, LValide, LValide ? UString() : Format(RS_EAMRepertoireAbsent, {AAdresse}));
}

void TExportAutoMALVERO::ExporterVersHebergement(uint32_t AEtablissement,
                                                 const UString& ANumeroHebergement) {
  TypeDemandeExportMv d;
  d.Format = FTache && FTache->Parametres().Export2012 ? 1 : 2;
  d.Etablissement = AEtablissement;
  d.NumeroHebergement = ANumeroHebergement;
  d.Destination = TypeDestinationExportMv::DE_Distant;
  Executer(d, !ANumeroHebergement.empty(), Charger(RS_EAMHebergementAbsent));
}

std::vector<TypeEtablissementExportMv> TExportAutoMALVERO::ListerEtablissements() {
  std::vector<TypeEtablissementExportMv> r;
  TBaseXiSco* LBase = FTache ? FTache->BaseXiSco() : nullptr;
  TXiEtablissementBase* LTable = LBase ? LBase->XiEtablissementBase() : nullptr;
  if (!LTable) return r;
  auto LParcours = LTable->DebutParcours();
  const TypeEtablissementBase* a = nullptr;
  while (LTable->ParcoursSuivant(LParcours, a))
    r.push_back({LParcours.NumeroCourant, a->Rang == Et_Principal, a->CheminExportationMalvero,
                 a->NumeroHebergement});
  return r;
}

// ---------------------------------------------------------------------------

bool TExportAutoMALVEROServeur::ServeurActif() {
  IPtr<IServeur> s = ExtensionServeur();
  return s && s->EstActif();
}

bool TExportAutoMALVEROServeur::EmpilerGestionMessages() {
  if (!ServeurActif()) return false;
  IPtr<IPileGestionMessageSimple> LPile = HandlerMessagesCourant();
  if (!LPile) return false;
  LPile->Empiler(Nouveau<TGestionMessageSimpleCallback>(
      [](const UString& AMessage, const UString& ATitre, int32_t AGenre) -> int32_t {
        JournaliserEAM(ATitre, AMessage);
        return AGenre == 3 || AGenre == 4 ? 1 : IDYES;
      },
      false,
      [](const UString& AMessage, const UString& ATitre, int32_t) {
        JournaliserEAM(ATitre, AMessage);
      }));
  return true;
}

void TExportAutoMALVEROServeur::DepilerGestionMessages() {
  if (IPtr<IPileGestionMessageSimple> LPile = HandlerMessagesCourant()) LPile->Depiler();
}

}  // namespace tessaron
