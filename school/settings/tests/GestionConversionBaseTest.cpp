// The conversion of a base to a new grid as the service runs it: the grid
// and its lunch break re-expressed in one commit with the publisher blocked
// throughout; a refused request, a non-conforming course or a failed
// archive change nothing; a failure in the records' steps leaves every
// record and parameter set byte for byte as it was, with one failure entry
// in the journal written after the rollback.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "database/ParametresBase.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/base/I_AdminGestionArchivageSauvegarde.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_HoraireSession.h"
#include "school/interfaces/grading/ServiceSco_IndisponibiliteConseil.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_PassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_ProgrammationPunition.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/settings/ServiceSco_GestionConversionBase.h"
#include "school/interfaces/structure/ServiceSco_GestionGAEV.h"
#include "school/interfaces/structure/ServiceSco_TrajetSite.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_ContrainteMatiereClasse.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/interfaces/timetable/ServiceSco_Recreation.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationDisciplineStructurePRV.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_NaturePunition.h"
#include "school/model/life/TableSco_ProgrammationPunition.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/TableSco_InformationBase.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/structure/TableSco_TrajetSite.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/model/timetable/TableSco_MemoCours.h"
#include "school/model/timetable/TableSco_Recreation.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/model/timetable/tests/BaseMatieresEssai.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"
#include "school/queries/life/RequetesAbsenceEleve.h"
#include "school/settings/tests/ServicesCoursConversionEssai.h"
#include "school/settings/tests/TransactionsEcoleEssai.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace test_gestion_conversion_base {
namespace {

using essai_structure::TEcoleEssai;

// The archive administration of a server: its folder usable or not; each
// archive noted with whether the publisher was blocked then.
class TArchivageEssai : public TObjetInterfacable, public virtual IAdminGestionArchivageSauvegarde {
 public:
  TS_CLASSE(TArchivageEssai, TObjetInterfacable)
  TS_INTERFACES(IAdminGestionArchivageSauvegarde)
  TArchivageEssai(TBaseXiSco* ABase, std::vector<std::string>* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}
  bool RepertoireOK = true;

  void GetParametresArchivage(TypeParametresArchivage&) override {}
  void GetParametresSauvegarde(TypeParametresSauvegarde&) override {}
  int32_t NombreSauvegardesParJour() override { return 0; }
  void VerifierRepertoireArchivage(UString& ARepertoire) override { ARepertoire = u"/archives"; }
  void VerifierRepertoireSauvegarde(UString&) override {}
  bool RepertoireArchivageOK() override { return RepertoireOK; }
  bool RepertoireSauvegardeOK() override { return true; }
  bool BaseChargee() override { return true; }
  void Reinitialiser(bool) override {}
  void InitialiserArchivage(bool) override {}
  void InitialiserSauvegarde() override {}
  void ModifierParametresArchivage(const TypeParametresArchivage&) override {}
  void ModifierParametresSauvegarde(const TypeParametresSauvegarde&) override {}
  void SauvegarderManuellement() override {}
  void ArchiverManuellement() override {
    J->push_back(B->Publisher()->GetBlocageApi() ? "archive bloquée" : "archive");
  }
  void LancerArchivageSpecial() override {}

 private:
  TBaseXiSco* B;
  std::vector<std::string>* J;
};

// The availabilities' service (a later folder's) as it writes its table:
// a range past the week refused, empty weeks deleting the record.
class TDisponibilitesEssai : public essai_structure::TDouble,
                             public TNonApplicable_IServiceDisponibilite {
 public:
  TS_CLASSE(TDisponibilitesEssai, TDouble)
  TS_INTERFACES(IServiceDisponibilite)
  using TDouble::TDouble;
  void Creer(const TypeGenreArticleDispo& AGenreArticle, uint32_t ANumeroArticle,
             const TypeGenreDisponibilite& AGenreDisponibilite, uint32_t APlaceDebut,
             uint32_t APlaceFin, const TypeDomaine& ADomaine, uint32_t& ANumeroCree) override {
    Controler(APlaceDebut, APlaceFin);
    TypeDisponibilite d;
    d.GenreArticle = AGenreArticle;
    d.NumeroArticle = ANumeroArticle;
    d.GenreDisponibilite = AGenreDisponibilite;
    d.PlaceDebut = APlaceDebut;
    d.PlaceFin = APlaceFin;
    d.DomaineDisponibilite = ADomaine;
    ANumeroCree = B->XiDisponibilite()->CreerArticle(d);
  }
  void ModifierPlaces(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin) override {
    Controler(APlaceDebut, APlaceFin);
    TypeDisponibilite d = B->XiDisponibilite()->Article(ANumero);
    d.PlaceDebut = APlaceDebut;
    d.PlaceFin = APlaceFin;
    B->XiDisponibilite()->Modifier(ANumero, d);
  }
  void ModifierDomaine(uint32_t ANumero, const TypeDomaine& ADomaine) override {
    if (ADomaine.EstVide()) return Supprimer(ANumero);
    TypeDisponibilite d = B->XiDisponibilite()->Article(ANumero);
    d.DomaineDisponibilite = ADomaine;
    B->XiDisponibilite()->Modifier(ANumero, d);
  }
  void Supprimer(uint32_t ANumero) override { B->XiDisponibilite()->Supprimer(ANumero); }

 private:
  void Controler(uint32_t ADebut, uint32_t AFin) {
    if (ADebut > AFin || AFin >= B->ParametresGrille()->GetPlacesParSemaine())
      throw Exception(u"Modification impossible");
  }
};

// The breaks' service (a later folder's) over its table: one break a place;
// a predefined break at the free place nearest APlace towards midday.
class TRecreationsEssai : public essai_structure::TDouble,
                          public TNonApplicable_IServiceRecreation {
 public:
  TS_CLASSE(TRecreationsEssai, TDouble)
  TS_INTERFACES(IServiceRecreation)
  using TDouble::TDouble;
  void ModifierPlace(uint32_t ANumero, uint32_t APlace) override {
    TypeRecreation r = B->XiRecreation()->Article(ANumero);
    r.Place = APlace;
    B->XiRecreation()->Modifier(ANumero, r);
  }
  void ModifierPlaceDePreexistante(uint32_t ANumero, uint32_t APlace) override {
    const int64_t J = B->ParametresGrille()->GetPlacesParJour();
    const int64_t LSens = APlace < J / 2 ? 1 : -1;
    for (int64_t p = APlace; p >= 0 && p <= J; p += LSens) {
      const uint32_t n = B->XiRecreation()->RecreationAPlace(uint32_t(p));
      if (n == 0 || n == ANumero) return ModifierPlace(ANumero, uint32_t(p));
    }
    throw Exception(u"pas de place");
  }
  void Supprimer(uint32_t ANumero) override { B->XiRecreation()->Supprimer(ANumero); }
};

// The school-life services (a later folder's) over their tables; an
// absence is refused where it would meet another of the pupil's.
class TAbsencesElevesEssai : public essai_structure::TDouble,
                             public TNonApplicable_IServiceAbsenceEleve {
 public:
  TS_CLASSE(TAbsencesElevesEssai, TDouble)
  TS_INTERFACES(IServiceAbsenceEleve)
  using TDouble::TDouble;
  void Modifier(uint32_t ANumero, TypeAbsenceEleve& AAbsence) override {
    J->Noter("Absence.Modifier " + N(ANumero));
    TXiAbsenceEleve* t = B->XiAbsenceEleve();
    for (uint32_t n : t->GetNumerosArticles()) {
      const TypeAbsenceEleve& x = t->Article(n);
      if (n != ANumero && x.NumeroEleve == AAbsence.NumeroEleve &&
          x.PlaceDebut <= AAbsence.PlaceFin && AAbsence.PlaceDebut <= x.PlaceFin)
        throw Exception(u"Chevauchement");
    }
    t->Modifier(ANumero, AAbsence);
  }
  void ModifierDJBulletin(uint32_t ANumero, int32_t ADJBulletin,
                          const TypeModeCalculDJBulletin& AMode) override {
    J->Noter("Absence.ModifierDJBulletin " + N(ANumero));
    TypeAbsenceEleve x = B->XiAbsenceEleve()->Article(ANumero);
    x.DemiJourneesBulletin = ADJBulletin;
    x.ModeCalculDJBulletin = uint8_t(AMode);
    B->XiAbsenceEleve()->Modifier(ANumero, x);
  }
  void Supprimer(uint32_t ANumero) override { B->XiAbsenceEleve()->Supprimer(ANumero); }
};

class TRetardsEssai : public essai_structure::TDouble, public TNonApplicable_IServiceRetard {
 public:
  TS_CLASSE(TRetardsEssai, TDouble)
  TS_INTERFACES(IServiceRetard)
  using TDouble::TDouble;
  void ModifierPlace(uint32_t ANumero, uint32_t APlace) override {
    TypeRetard r = B->XiRetard()->Article(ANumero);
    r.Place = APlace;
    B->XiRetard()->Modifier(ANumero, r);
  }
  void Supprimer(uint32_t ANumero) override { B->XiRetard()->Supprimer(ANumero); }
};

class TPunitionsEssai : public essai_structure::TDouble, public TNonApplicable_IServicePunition {
 public:
  TS_CLASSE(TPunitionsEssai, TDouble)
  TS_INTERFACES(IServicePunition)
  using TDouble::TDouble;
  void ModifierPlaceDemandee(uint32_t ANumero, uint32_t APlace) override {
    TypePunition r = B->XiPunition()->Article(ANumero);
    r.PlaceDemandee = APlace;
    B->XiPunition()->Modifier(ANumero, r);
  }
  void ModifierDuree(uint32_t ANumero, uint32_t ADuree) override {
    TypePunition r = B->XiPunition()->Article(ANumero);
    r.DureePunition = ADuree;
    B->XiPunition()->Modifier(ANumero, r);
  }
  void Supprimer(uint32_t ANumero) override { B->XiPunition()->Supprimer(ANumero); }
};

class TPassagesInfirmerieEssai : public essai_structure::TDouble,
                                 public TNonApplicable_IServicePassageInfirmerie {
 public:
  TS_CLASSE(TPassagesInfirmerieEssai, TDouble)
  TS_INTERFACES(IServicePassageInfirmerie)
  using TDouble::TDouble;
  void ModifierHeureDepart(uint32_t ANumero, TDateTime AHeure) override {
    TypePassageInfirmerie r = B->XiPassageInfirmerie()->Article(ANumero);
    r.HeureDepart = AHeure;
    B->XiPassageInfirmerie()->Modifier(ANumero, r);
  }
  void ModifierHeureRetour(uint32_t ANumero, TDateTime AHeure) override {
    TypePassageInfirmerie r = B->XiPassageInfirmerie()->Article(ANumero);
    r.HeureRetour = AHeure;
    B->XiPassageInfirmerie()->Modifier(ANumero, r);
  }
  void Supprimer(uint32_t ANumero) override { B->XiPassageInfirmerie()->Supprimer(ANumero); }
};

class TProgrammationsPunitionEssai : public essai_structure::TDouble,
                                     public TNonApplicable_IServiceProgrammationPunition {
 public:
  TS_CLASSE(TProgrammationsPunitionEssai, TDouble)
  TS_INTERFACES(IServiceProgrammationPunition)
  using TDouble::TDouble;
  void ModifierPlaceExecution(uint32_t ANumero, uint32_t APlace) override {
    TypeProgrammationPunition r = B->XiProgrammationPunition()->Article(ANumero);
    r.PlaceExecution = APlace;
    B->XiProgrammationPunition()->Modifier(ANumero, r);
  }
};

class TCahierDeTexteEssai : public essai_structure::TDouble,
                            public TNonApplicable_IServiceCahierDeTexte {
 public:
  TS_CLASSE(TCahierDeTexteEssai, TDouble)
  TS_INTERFACES(IServiceCahierDeTexte)
  using TDouble::TDouble;
  void ModifierPlaceEtDureeSurConversion(uint32_t ANumero, uint32_t APlace,
                                         uint32_t ADuree) override {
    TypeDetachementCDT r = B->XiDetachementCDT()->Article(ANumero);
    r.Place = APlace;
    r.Duree = ADuree;
    B->XiDetachementCDT()->Modifier(ANumero, r);
  }
};

class TIndisponibilitesConseilEssai : public essai_structure::TDouble,
                                      public TNonApplicable_IServiceIndisponibiliteConseil {
 public:
  TS_CLASSE(TIndisponibilitesConseilEssai, TDouble)
  TS_INTERFACES(IServiceIndisponibiliteConseil)
  using TDouble::TDouble;
  void ModifierPlaces(uint32_t ANumero, uint32_t ADebut, uint32_t AFin) override {
    TypeIndisponibiliteConseil r = B->XiIndisponibiliteConseil()->Article(ANumero);
    r.PlaceDebut = ADebut;
    r.PlaceFin = AFin;
    B->XiIndisponibiliteConseil()->Modifier(ANumero, r);
  }
  void Supprimer(uint32_t ANumero) override { B->XiIndisponibiliteConseil()->Supprimer(ANumero); }
};

class TTrajetsEssai : public essai_structure::TDouble, public TNonApplicable_IServiceTrajetSite {
 public:
  TS_CLASSE(TTrajetsEssai, TDouble)
  TS_INTERFACES(IServiceTrajetSite)
  using TDouble::TDouble;
  void ModifierDureeTrajet(uint32_t ANumero, const TypeDuree& ADuree) override {
    J->Noter("Trajet.ModifierDuree " + N(ANumero));
    TypeTrajetSite r = B->XiTrajetSite()->Article(ANumero);
    r.DureeTrajet = ADuree;
    B->XiTrajetSite()->Modifier(ANumero, r);
  }
};

// As the service does: a constraint and its paired one (the same subjects
// the other way round) change together.
class TContraintesMatiereEssai : public essai_structure::TDouble,
                                 public TNonApplicable_IServiceContrainteMatiereClasse {
 public:
  TS_CLASSE(TContraintesMatiereEssai, TDouble)
  TS_INTERFACES(IServiceContrainteMatiereClasse)
  using TDouble::TDouble;
  void ModifierMaxHeures(uint32_t ANumero, uint32_t AMax) override {
    J->Noter("ContrainteMatiere.ModifierMaxHeures " + N(ANumero));
    TXiContrainteMatiereClasse* t = B->XiContrainteMatiereClasse();
    TypeContrainteMatiereClasse r = t->Article(ANumero);
    uint32_t LPaire = 0;
    const bool LAvecPaire = t->Incompatibilite(r, LPaire);
    r.MaxHeures = AMax;
    t->Modifier(ANumero, r);
    if (!LAvecPaire) return;
    TypeContrainteMatiereClasse x = t->Article(LPaire);
    x.MaxHeures = AMax;
    t->Modifier(LPaire, x);
  }
};

// The variable-membership check, refusing the resources in Refusees.
class TIntegriteGAEVEssai : public essai_structure::TDouble,
                            public TNonApplicable_IServiceIntegriteGAEV {
 public:
  TS_CLASSE(TIntegriteGAEVEssai, TDouble)
  TS_INTERFACES(IServiceIntegriteGAEV)
  using TDouble::TDouble;
  static std::set<uint32_t>& Refusees() {
    static std::set<uint32_t> r;
    return r;
  }
  bool RessourceCompatibleGAEVDuCours(const TypeGenreRessource&, uint32_t ARessource, uint32_t,
                                      uint32_t, const TypeDomaine&) override {
    return !Refusees().contains(ARessource);
  }
};

class THorairesSessionEssai : public essai_structure::TDouble,
                              public TNonApplicable_IServiceHoraireSession {
 public:
  TS_CLASSE(THorairesSessionEssai, TDouble)
  TS_INTERFACES(IServiceHoraireSession)
  using TDouble::TDouble;
  void ReinitialiserHorairesPourUneSession(uint32_t ASession) override {
    J->Noter("Session.Reinitialiser " + N(ASession));
  }
};

class TAbsencesRessourcesEssai : public essai_structure::TDouble,
                                 public TNonApplicable_IServiceAbsenceRessource {
 public:
  TS_CLASSE(TAbsencesRessourcesEssai, TDouble)
  TS_INTERFACES(IServiceAbsenceRessource)
  using TDouble::TDouble;
  void Supprimer(uint32_t ANumero) override {
    J->Noter("AbsenceRessource.Supprimer " + N(ANumero));
    B->XiAbsenceRessource()->Supprimer(ANumero);
  }
  void RegrouperDeTouslesProfesseurs() override { J->Noter("AbsenceRessource.Regrouper"); }
  void CreerLesAnnulationsCoursManquantesDues() override {
    J->Noter("AbsenceRessource.Annulations");
  }
};

class TAnnulationsEssai : public essai_structure::TDouble,
                          public TNonApplicable_IServiceAnnulationCoursDirect {
 public:
  TS_CLASSE(TAnnulationsEssai, TDouble)
  TS_INTERFACES(IServiceAnnulationCoursDirect)
  using TDouble::TDouble;
  void Supprimer(uint32_t ANumero) override { B->XiAnnulationCours()->Supprimer(ANumero); }
};

struct TAbonneMono {
  std::vector<std::string>* Journal;
  static void Recevoir(void* AContexte, TPublisher*, std::span<const UString> AMots, void*) {
    std::string s = "MONO";
    for (const UString& m : AMots) s += " " + VersUtf8(m);
    static_cast<TAbonneMono*>(AContexte)->Journal->push_back(s);
  }
};

class GestionConversionBase : public ::testing::Test {
 protected:
  GestionConversionBase() {
    for (const TServiceInscrit* s : ServicesInscrits())
      if (s->Nom == u"TServiceGestionConversionBase") s->Fabrique(&E.Proxies, nullptr, &*E.Base);
    essai_structure::InscrireDouble<IServiceDisponibilite, TDisponibilitesEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
    essai_conversion::InscrireServicesCours(&E.Proxies, &*E.Base, &E.Journal);
    essai_structure::InscrireDouble<IServiceRecreation, TRecreationsEssai>(&E.Proxies, &*E.Base,
                                                                           &E.Journal);
    Archivage = Nouveau<TArchivageEssai>(&*E.Base, &Evenements);
    Inscription.Ajouter(IAdminGestionArchivageSauvegarde::IID, IPtr<IInterface>(Archivage));
    E.Base->Publisher()->Abonner({u"MONO"}, &TAbonneMono::Recevoir, &Abonne);
  }
  ~GestionConversionBase() override {
    E.Base->Publisher()->Desabonner({u"MONO"}, &TAbonneMono::Recevoir, &Abonne);
  }

  TParametresGrille* G() { return E.Base->ParametresGrille(); }
  // Monday first, Monday to Friday worked, ASequences one-hour sequences of
  // APlaces places a day.
  void SemaineDuLundiAuVendredi(uint32_t APlaces, uint32_t ASequences) {
    G()->SetPremierJourSemaine(2);
    for (int32_t i = 0; i < 7; ++i) G()->SetJoursOuvres(i, i < 5);
    G()->SetPlacesParSequence(APlaces);
    G()->SetSequencesParJour(ASequences);
    G()->SetDureeSequence(TypeDuree(1.0 / 24));
  }
  // The year from Monday 1 September 2025 to Friday 3 July 2026.
  void AnneeScolaire2025() {
    E.Base->ParametresAnnee()->SetPremiereDate(EncoderDate(2025, 9, 1));
    E.Base->ParametresAnnee()->SetDerniereDate(EncoderDate(2026, 7, 3));
  }
  // The base's grid with its places split in two.
  TypeParametresGrilleConversion PlacesDeDemiSequence() {
    TypeParametresGrilleConversion d;
    for (int32_t i = 0; i < 7; ++i) d.JoursOuvres[size_t(i)] = G()->GetJoursOuvres(i);
    d.PremierJourSemaine = G()->GetPremierJourSemaine();
    d.PlacesParSequence = 2 * G()->GetPlacesParSequence();
    d.DureeSequence = G()->GetDureeSequence();
    return d;
  }
  // Nine one-hour places a day from 8 o'clock, Monday to Friday, in the
  // year 2025; SansLaPremiereSequence then starts the day at 9 (g = -1).
  void JourDeNeufHeuresDesHuitHeures() {
    AnneeScolaire2025();
    SemaineDuLundiAuVendredi(1, 9);
    TXiLibelleHoraire* l = E.Base->XiLibelleHoraire();
    for (uint32_t n : l->GetNumerosArticles()) l->Supprimer(n);
    for (uint32_t p = 0; p < 9; ++p) {
      TypeLibelleHoraire r;
      l->ValeursParDefaut(r);
      r.PlaceDansJour = p;
      r.PositionPlage = H_Debut;
      r.Horaire = TDateTime((8.0 + p) / 24);
      l->CreerArticle(r);
    }
  }
  TypeParametresGrilleConversion SansLaPremiereSequence() {
    TypeParametresGrilleConversion d = PlacesDeDemiSequence();
    d.PlacesParSequence = 1;
    d.SequencesDebut = -1;
    return d;
  }
  void Convertir(const TypeParametresGrilleConversion& ADemande) {
    E.Service<IServiceGestionConversionBase>()->LancerConversion(ADemande);
  }
  // Every record of every table and every parameter set, derived values
  // included, as bytes.
  std::vector<uint8_t> Contenu() {
    TMemoryStream LFlux;
    IPtr<TBinaryFormatter> f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    TBaseXi* b = &*E.Base;
    for (int32_t i = 0; i < b->NbTables(); ++i) {
      TXiClientServeur_* t = b->GetTableFromIndex(i);
      for (uint32_t n : t->GetNumerosArticles()) {
        f->EcrireCardinal(n);
        EcrireRecord(*f, t->Enregistrement(n), t->Description().TypeInfo);
      }
    }
    for (int32_t i = 0; i < b->NbParametresBase(); ++i)
      b->GetParametresBaseFromIndex(i)->SerialiserPourRollback(f.get(),
                                                               TFSRollbackTransaction::Instance());
    return LFlux.Octets();
  }
  static void EcrireRecord(TBinaryFormatter& F, const void* AValeur, const TInfoType* AType) {
    if (!AType->Champs.empty()) {
      for (const TInfoChampType& c : AType->Champs)
        EcrireRecord(F, static_cast<const char*>(AValeur) + c.OffsetCpp, c.Type);
    } else if (const TInfoType* e = AType->TypeElement) {
      if (AType->TableauDynamique.Taille) {
        const size_t n = AType->TableauDynamique.Taille(AValeur);
        F.EcrireCardinal(uint32_t(n));
        for (size_t i = 0; i < n; ++i)
          EcrireRecord(F, AType->TableauDynamique.Element(const_cast<void*>(AValeur), i), e);
      } else {
        for (size_t i = 0; i < AType->NombreElements; ++i)
          EcrireRecord(F, static_cast<const char*>(AValeur) + i * e->TailleCpp, e);
      }
    } else {
      F.EcrireValeur(AValeur, AType);
    }
  }
  std::vector<std::string> Journal() {
    std::vector<std::string> r;
    TXiInformationBase* t = E.Base->XiInformationBase();
    for (uint32_t n : t->GetNumerosArticles()) {
      const TypeInformationBase& i = t->Article(n);
      r.push_back((i.Operation == IBO_ConversionGrilleHoraire ? "conversion" : "autre") +
                  std::string(i.ResultatOperation == IBR_Ok ? " ok" : " échec"));
    }
    return r;
  }
  // Every journal entry removed, so that the rest of the base compares.
  void OterJournal() {
    for (uint32_t n : E.Base->XiInformationBase()->GetNumerosArticles())
      E.Base->XiInformationBase()->Supprimer(n);
  }
  // A refusal of ADemande that leaves the base as it was; the message
  // holds AMessage. A refusal inside the transaction leaves its failure
  // entry in the journal, and nothing else; one before it, nothing at all.
  template <class E_>
  void Refusee(const TypeParametresGrilleConversion& ADemande, const std::string& AMessage = {},
               bool AEntreeEchec = false) {
    const std::vector<uint8_t> LAvant = Contenu();
    try {
      Convertir(ADemande);
      ADD_FAILURE() << "acceptée";
    } catch (const E_& e) {
      EXPECT_NE(VersUtf8(e.Message()).find(AMessage), std::string::npos) << VersUtf8(e.Message());
    }
    EXPECT_FALSE(E.Base->Publisher()->GetBlocageApi());
    EXPECT_EQ(Journal(), AEntreeEchec ? std::vector<std::string>{"conversion échec"}
                                      : std::vector<std::string>{});
    OterJournal();
    EXPECT_TRUE(Contenu() == LAvant);
  }
  uint32_t Punition() {
    TypeEleve e;
    E.Base->XiEleve()->InitialiserArticle(&e);
    e.Nom = u"MERLE";
    TypePunition p;
    E.Base->XiPunition()->InitialiserArticle(&p);
    p.NumeroEleve = E.Refs.Creer(E.Base->XiEleve(), e);
    p.DateDemande = 46000;
    return E.Refs.Creer(E.Base->XiPunition(), p);
  }

  TEcoleEssai E;
  essai_parametres::TTransactionsEcoleEssai Transactions{E};
  std::vector<std::string> Evenements;
  TAbonneMono Abonne{&Evenements};
  IPtr<TArchivageEssai> Archivage;
  TInscriptionExtensions Inscription;
  uint32_t Eleve = 0, Exclusion = 0, Retenue = 0;
};

// Places split in two: every place of the day is worth two new ones.
TEST_F(GestionConversionBase, LaGrilleEnUneValidationPublisherBloque) {
  const uint32_t LSequences = G()->GetSequencesParJour();
  const uint32_t LDebutDP = G()->GetDebutDemiPension(), LFinDP = G()->GetFinDemiPension();
  const uint32_t LAbsence = G()->GetPlaceDemiJourneeAbsence();
  const uint32_t LPlaces = G()->GetPlacesParSequence();
  ASSERT_GT(LFinDP, LDebutDP);
  TypeParametresGrilleConversion d = PlacesDeDemiSequence();
  d.SequencesFin = 1;
  const int32_t LAnnulations = Transactions.Transactions->Annulations;
  Convertir(d);
  EXPECT_EQ(G()->GetPlacesParSequence(), 2 * LPlaces);
  EXPECT_EQ(G()->GetSequencesParJour(), LSequences + 1);
  EXPECT_EQ(G()->GetDebutDemiPension(), 2 * LDebutDP);
  EXPECT_EQ(G()->GetFinDemiPension(), 2 * LFinDP);
  EXPECT_EQ(G()->GetPlaceDemiJourneeAbsence(), 2 * LAbsence);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"conversion ok"}));
  // Committed whole: nothing undone, no transaction left open.
  EXPECT_EQ(Transactions.Transactions->Annulations, LAnnulations);
  EXPECT_EQ(Transactions.Transactions->GetTransactionCourante(), nullptr);
  // Archived before the publisher is blocked; blocked once, then released.
  EXPECT_EQ(Evenements, (std::vector<std::string>{"archive", "MONO ON", "MONO OFF"}));
}

TEST_F(GestionConversionBase, UneDemandeImpossibleNeChangeRien) {
  TypeParametresGrilleConversion d = PlacesDeDemiSequence();
  d.SequencesDebut = -static_cast<int32_t>(G()->GetSequencesParJour());
  Refusee<EErreurGrilleConversion>(d, "au moins une séquence");
  d = PlacesDeDemiSequence();
  d.RapportPourConversionDuree = 0;
  Refusee<EErreurGrilleConversion>(d, "nombre positif");
  EXPECT_TRUE(Evenements.empty());
}

// Without its archive the school has no way back: refused before any change.
TEST_F(GestionConversionBase, SansArchiveRefusee) {
  Archivage->RepertoireOK = false;
  Refusee<Exception>(PlacesDeDemiSequence(), "/archives");
  EXPECT_TRUE(Evenements.empty());
}

// A failure in the last step, once the grid is changed: everything given
// back, the publisher released, one failure entry.
TEST_F(GestionConversionBase, UnEchecALaDerniereEtapeRendLaBaseIntacte) {
  Punition();
  Refusee<Exception>(PlacesDeDemiSequence(), "Service non recensé", true);
  EXPECT_EQ(Evenements, (std::vector<std::string>{"archive", "MONO ON", "MONO OFF"}));
}

// A normal course on some weeks only, without a calendar (whose periods are
// the whole year): its first weekday cannot change; with the same first
// weekday the check is not made.
TEST_F(GestionConversionBase, CoursNonConformeAuChangementDePremierJour) {
  TypeCours c = E.Base.CoursValide();
  c.StatutCours = TypeStatutCours::EnseignementNormal;
  c.DomaineCours.AjouterIntervalle(1, 10);
  c.DomainePotentiel = c.DomaineCours;
  E.Refs.Creer(E.Base->XiCours(), c);
  TypeParametresGrilleConversion d = PlacesDeDemiSequence();
  d.PremierJourSemaine = d.PremierJourSemaine % 7 + 1;
  d.JoursOuvres = {true, true, true, true, true, false, false};
  Refusee<EExceptionCoursNonAnuelSurChgtPremJour>(d);
  EXPECT_TRUE(Evenements.empty());
  // With the same first weekday the check is not made.
  Convertir(PlacesDeDemiSequence());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"conversion ok"}));
}

// Monday first, Monday to Friday, eight sequences of two 30-minute places,
// to a week starting on Wednesday with one 60-minute place a sequence.
TEST_F(GestionConversionBase, UneDisponibiliteQuiPasseLaFinDeLaNouvelleSemaine) {
  SemaineDuLundiAuVendredi(2, 8);
  TypeProfesseur p;
  E.Base->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = u"PINSON";
  TypeDisponibilite d;
  d.GenreArticle = TypeGenreArticleDispo::GA_Professeur;
  d.NumeroArticle = E.Refs.Creer(E.Base->XiProfesseur(), p);
  d.DomaineDisponibilite = E.Base->ParametresAnnee()->GetDomaineFrequence(0);
  // Monday's first place to Thursday's last.
  d.PlaceDebut = 0;
  d.PlaceFin = 63;
  E.Base->XiDisponibilite()->CreerArticle(d);
  TypeParametresGrilleConversion r;
  r.PremierJourSemaine = 4;
  r.JoursOuvres = {true, true, true, false, false, true, true};
  r.PlacesParSequence = 1;
  r.DureeSequence = TypeDuree(1.0 / 24);
  Convertir(r);
  // Wednesday and Thursday at the new week's start, Monday and Tuesday at
  // its end, on the same weeks.
  std::vector<std::string> LPlages;
  for (uint32_t n : E.Base->XiDisponibilite()->GetNumerosArticles()) {
    const TypeDisponibilite& x = E.Base->XiDisponibilite()->Article(n);
    EXPECT_EQ(x.NumeroArticle, d.NumeroArticle);
    EXPECT_TRUE(x.DomaineDisponibilite == E.Base->ParametresAnnee()->GetDomaineFrequence(0));
    LPlages.push_back(std::to_string(x.PlaceDebut) + "-" + std::to_string(x.PlaceFin));
  }
  std::sort(LPlages.begin(), LPlages.end());
  EXPECT_EQ(LPlages, (std::vector<std::string>{"0-15", "24-39"}));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"conversion ok"}));
}

// A week starting on Wednesday adds a last week to a year that ends on a
// Wednesday: a calendar period that ran to the year's end takes it too, one
// that ended before does not.
TEST_F(GestionConversionBase, LesPeriodesJusquALaFinDeLAnnee) {
  TParametresAnnee* a = E.Base->ParametresAnnee();
  G()->SetPremierJourSemaine(2);
  for (int32_t i = 0; i < 7; ++i) G()->SetJoursOuvres(i, i < 5);
  a->SetPremiereDate(EncoderDate(2025, 9, 1));
  a->SetDerniereDate(EncoderDate(2026, 7, 1));
  const TypeDomaine LAnnee = a->GetDomaineAnneeScolaire();
  const auto Periode = [&](const TypeDomaine& ADomaine, const char16_t* ALibelle) {
    TypePeriodeCalendrier r;
    E.Base->XiPeriodeCalendrier()->ValeursParDefaut(r);
    r.Libelle = ALibelle;
    r.DomainePeriode = ADomaine;
    return E.Refs.Creer(E.Base->XiPeriodeCalendrier(), r);
  };
  const uint32_t LToute = Periode(LAnnee, u"Année");
  using enum TypeFrequencePlace;
  const bool LDerniereEnA =
      a->GetDomaineFrequence(int32_t(QZ1)).Contient(int32_t(LAnnee.DerniereSemaine()));
  TypeDomaine LDebut;
  LDebut.AjouterIntervalle(1, 10);
  const uint32_t LPremiere = Periode(LDebut, u"Début");
  TypeParametresGrilleConversion r = PlacesDeDemiSequence();
  r.PremierJourSemaine = 4;
  r.JoursOuvres = {true, true, true, false, false, true, true};
  Convertir(r);
  const TypeDomaine LNouvelle = a->GetDomaineAnneeScolaire();
  ASSERT_EQ(LNouvelle.DerniereSemaine(), LAnnee.DerniereSemaine() + 1);
  EXPECT_TRUE(E.Base->XiPeriodeCalendrier()->Article(LToute).DomainePeriode == LNouvelle);
  EXPECT_TRUE(E.Base->XiPeriodeCalendrier()->Article(LPremiere).DomainePeriode == LDebut);
  // The week gained is in every week's set, and in the alternation opposite
  // to the week before it.
  const int32_t LGagnee = int32_t(LNouvelle.DerniereSemaine());
  EXPECT_TRUE(a->GetDomaineFrequence(int32_t(H)).Contient(LGagnee));
  EXPECT_EQ(a->GetDomaineFrequence(int32_t(QZ2)).Contient(LGagnee), LDerniereEnA);
  EXPECT_EQ(a->GetDomaineFrequence(int32_t(QZ1)).Contient(LGagnee), !LDerniereEnA);
  // The week starting on another day, the substitutes are made room for.
  EXPECT_EQ(E.Journal.De("Substituts."),
            (std::vector<std::string>{"Substituts.FairePlace 52", "Substituts.MajAnnulations 52"}));
}

// Breaks on a day of eight one-place sequences of an hour, each case a new
// grid: the breaks as "place origin" after the conversion (m, a: the initial
// morning and afternoon breaks, u: a user's).
TEST_F(GestionConversionBase, LesRecreations) {
  struct Cas {
    const char* Nom;
    uint32_t PlacesParSequence;
    double DureeSequenceHeures;
    int32_t SequencesDebut, SequencesFin;
    std::vector<std::pair<uint32_t, TypeOrigineCreationRecre>> Avant;
    std::vector<std::string> Apres;
  };
  const TypeOrigineCreationRecre u = OCR_Utilisateur, m = OCR_Matin, a = OCR_ApresMidi;
  const std::vector<Cas> LCas = {
      // Each break one place later: the one whose place is still held waits.
      {"une séquence de plus au début",
       1,
       1,
       1,
       0,
       {{2, u}, {3, u}, {7, a}},
       {"3 u", "4 u", "8 a"}},
      // Two hours become one place each: old places 2 and 3 fall on 1.
      {"deux places sur une, la première garde",
       1,
       2,
       0,
       -4,
       {{2, u}, {3, u}, {6, a}},
       {"1 u", "3 a"}},
      {"deux places sur une, l'initiale reste", 1, 2, 0, -4, {{2, u}, {3, m}}, {"1 m"}},
      // Before the new day: a user's deleted, an initial one at its start.
      {"une séquence de moins au début",
       1,
       1,
       -1,
       0,
       {{0, m}, {1, u}, {0 + 5, u}},
       {"0 u", "1 m", "4 u"}},
      // After the new day's end: at its end (place J).
      {"deux séquences de moins à la fin", 1, 1, 0, -2, {{7, a}, {8, u}}, {"6 a"}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TXiRecreation* t = E.Base->XiRecreation();
    for (uint32_t n : t->GetNumerosArticles()) t->Supprimer(n);
    for (int32_t i = 0; i < 7; ++i) G()->SetJoursOuvres(i, i < 5);
    G()->SetPlacesParSequence(1);
    G()->SetSequencesParJour(8);
    G()->SetDureeSequence(TypeDuree(1.0 / 24));
    for (const auto& [LPlace, LOrigine] : c.Avant) {
      TypeRecreation r;
      t->ValeursParDefaut(r);
      r.Libelle = u"R" + U(std::to_string(LPlace));
      r.Place = LPlace;
      r.OrigineCreation = LOrigine;
      t->CreerArticle(r);
    }
    TypeParametresGrilleConversion d = PlacesDeDemiSequence();
    d.PlacesParSequence = c.PlacesParSequence;
    d.DureeSequence = TypeDuree(c.DureeSequenceHeures / 24);
    d.SequencesDebut = c.SequencesDebut;
    d.SequencesFin = c.SequencesFin;
    Convertir(d);
    std::vector<std::string> LApres;
    for (uint32_t n : t->GetNumerosArticles()) {
      const TypeRecreation& r = t->Article(n);
      LApres.push_back(std::to_string(r.Place) + (r.OrigineCreation == OCR_Matin       ? " m"
                                                  : r.OrigineCreation == OCR_ApresMidi ? " a"
                                                                                       : " u"));
    }
    std::sort(LApres.begin(), LApres.end());
    EXPECT_EQ(LApres, c.Apres);
    OterJournal();
  }
}

// A week of nine one-hour places from Monday 1 September 2025. Each case a
// new grid; each record as "kind place(s)" after it, deleted ones absent.
TEST_F(GestionConversionBase, LaVieScolaire) {
  using essai_structure::InscrireDouble;
  InscrireDouble<IServiceAbsenceEleve, TAbsencesElevesEssai>(&E.Proxies, &*E.Base, &E.Journal);
  InscrireDouble<IServiceRetard, TRetardsEssai>(&E.Proxies, &*E.Base, &E.Journal);
  InscrireDouble<IServicePunition, TPunitionsEssai>(&E.Proxies, &*E.Base, &E.Journal);
  struct Cas {
    const char* Nom;
    uint32_t PremierJour;
    TypeJoursOuvres Jours;
    double MinutesSequence;
    int32_t SequencesFin;
    std::vector<std::string> Apres;
  };
  constexpr uint32_t KSansFin = 4294967295u;
  const std::vector<Cas> LCas = {
      // 55-minute places, eight a day: 480 minutes past the start is past
      // the new day; 180 minutes is the new place 3.
      {"huit places de 55 minutes",
       2,
       {true, true, true, true, true, false, false},
       55,
       -1,
       {"absence 16-23", "absence 8-15", "absence 24-sans fin", "punition 10 3", "punition 0 3",
        "retenue 11 3", "retard 19"}},
      // The week starting on Wednesday: week 1 starts on 27 August; a record
      // keeps its date (Wednesday 3 September is the new day 7).
      {"la semaine commence le mercredi",
       4,
       {true, true, true, false, false, true, true},
       60,
       0,
       {"absence 63-71", "absence 54-62", "absence 72-sans fin", "punition 56 3", "punition 0 3",
        "retenue 11 3", "retard 71", "retard 66"}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             E.Base->XiAbsenceEleve(), E.Base->XiRetard(), E.Base->XiPunition()})
      for (uint32_t n : t->GetNumerosArticles()) t->Supprimer(n);
    AnneeScolaire2025();
    SemaineDuLundiAuVendredi(1, 9);
    if (!Eleve) {
      TypeEleve e;
      E.Base->XiEleve()->InitialiserArticle(&e);
      e.Nom = u"MERLE";
      Eleve = E.Refs.Creer(E.Base->XiEleve(), e);
      const auto Nature = [&](const char16_t* ALibelle, TypeGenrePunition AGenre) {
        TypeNaturePunition x;
        E.Base->XiNaturePunition()->ValeursParDefaut(x);
        x.Libelle = ALibelle;
        x.GenrePunition = AGenre;
        return E.Refs.Creer(E.Base->XiNaturePunition(), x);
      };
      Exclusion = Nature(u"Exclusion", GP_ExclusionCours);
      Retenue = Nature(u"Retenue", GP_Retenues);
    }
    // Wednesday whole, refused at first where another still stands;
    // Tuesday whole; from Thursday on, open-ended.
    const auto Absence = [&](uint32_t ADebut, uint32_t AFin) {
      TypeAbsenceEleve x;
      E.Base->XiAbsenceEleve()->InitialiserArticle(&x);
      x.NumeroEleve = Eleve;
      x.PlaceDebut = ADebut;
      x.PlaceFin = AFin;
      return E.Refs.Creer(E.Base->XiAbsenceEleve(), x);
    };
    const uint32_t LMercredi = Absence(18, 26);
    Absence(9, 17);
    Absence(27, KSansFin);
    for (uint32_t LPlace : {2u * 9 + 8, 2u * 9 + 3}) {
      TypeRetard x;
      E.Base->XiRetard()->InitialiserArticle(&x);
      x.NumeroEleve = Eleve;
      x.Place = LPlace;
      E.Refs.Creer(E.Base->XiRetard(), x);
    }
    const auto Punir = [&](uint32_t ANature, uint32_t APlace, bool AHorsCours) {
      TypePunition x;
      E.Base->XiPunition()->InitialiserArticle(&x);
      x.NumeroEleve = Eleve;
      x.NumeroNaturePunition = ANature;
      x.DateDemande = EncoderDate(2025, 9, 2);
      x.PlaceDemandee = APlace;
      x.HorsCours = AHorsCours;
      x.DureePunition = 3;
      E.Refs.Creer(E.Base->XiPunition(), x);
    };
    Punir(Exclusion, 9 + 2, false);
    Punir(Exclusion, 0, false);
    Punir(Retenue, 9 + 2, true);
    TypeParametresGrilleConversion d;
    d.PremierJourSemaine = c.PremierJour;
    d.JoursOuvres = c.Jours;
    d.PlacesParSequence = 1;
    d.DureeSequence = TypeDuree(c.MinutesSequence / (24 * 60));
    d.SequencesFin = c.SequencesFin;
    Convertir(d);
    std::vector<std::string> LApres;
    for (uint32_t n : E.Base->XiAbsenceEleve()->GetNumerosArticles()) {
      const TypeAbsenceEleve& x = E.Base->XiAbsenceEleve()->Article(n);
      LApres.push_back("absence " + std::to_string(x.PlaceDebut) + "-" +
                       (x.PlaceFin == KSansFin ? "sans fin" : std::to_string(x.PlaceFin)));
    }
    EXPECT_TRUE(E.Base->XiAbsenceEleve()->ArticleExiste(LMercredi));
    for (uint32_t n : E.Base->XiPunition()->GetNumerosArticles()) {
      const TypePunition& x = E.Base->XiPunition()->Article(n);
      LApres.push_back((x.NumeroNaturePunition == Retenue ? "retenue " : "punition ") +
                       std::to_string(x.PlaceDemandee) + " " + std::to_string(x.DureePunition));
    }
    for (uint32_t n : E.Base->XiRetard()->GetNumerosArticles())
      LApres.push_back("retard " + std::to_string(E.Base->XiRetard()->Article(n).Place));
    EXPECT_EQ(LApres, c.Apres);
    OterJournal();
  }
}

// The absences' half-days counted again on the new grid, whether the
// absence moved at once or after the others: a count of the old grid is
// replaced, one that stays right is not written, one set by hand stays.
TEST_F(GestionConversionBase, LesDemiJourneesDesAbsencesSurLaNouvelleGrille) {
  essai_structure::InscrireDouble<IServiceAbsenceEleve, TAbsencesElevesEssai>(&E.Proxies, &*E.Base,
                                                                              &E.Journal);
  AnneeScolaire2025();
  SemaineDuLundiAuVendredi(1, 9);
  TypeEleve e;
  E.Base->XiEleve()->InitialiserArticle(&e);
  e.Nom = u"MERLE";
  const uint32_t LEleve = E.Refs.Creer(E.Base->XiEleve(), e);
  struct Cas {
    uint32_t Debut, Fin;
    int32_t DemiJournees;
    TypeModeCalculDJBulletin Mode;
    bool Recompte;
  };
  // Wednesday's absence is refused at first (Friday's still stands where
  // it goes) and written after the others.
  const std::vector<Cas> LCas{{18, 26, 999, DJBrute, true},
                              {9, 17, 999, DJCalculee, true},
                              {36, 40, 999, Personnalise, false},
                              {27, 35, -1, DJBrute, true}};
  std::vector<uint32_t> LAbsences;
  for (const Cas& c : LCas) {
    TypeAbsenceEleve x;
    E.Base->XiAbsenceEleve()->InitialiserArticle(&x);
    x.NumeroEleve = LEleve;
    x.PlaceDebut = c.Debut;
    x.PlaceFin = c.Fin;
    x.DemiJourneesBulletin = c.DemiJournees;
    x.ModeCalculDJBulletin = uint8_t(c.Mode);
    LAbsences.push_back(E.Refs.Creer(E.Base->XiAbsenceEleve(), x));
  }
  Convertir(PlacesDeDemiSequence());
  for (size_t i = 0; i < LCas.size(); ++i) {
    SCOPED_TRACE(i);
    const TypeAbsenceEleve& x = E.Base->XiAbsenceEleve()->Article(LAbsences[i]);
    if (!LCas[i].Recompte) {
      EXPECT_EQ(x.DemiJourneesBulletin, 999);
      continue;
    }
    TypeModeCalculDJBulletin m = DJCalculee;
    EXPECT_EQ(x.DemiJourneesBulletin,
              E.Base->RequetesAbsenceEleve()->CalculerSurGrille(LAbsences[i], m));
    EXPECT_NE(x.DemiJourneesBulletin, LCas[i].DemiJournees);
    EXPECT_EQ(x.ModeCalculDJBulletin, uint8_t(m));
  }
  EXPECT_EQ(E.Journal.De("Absence.Modifier " + std::to_string(LAbsences[0])).size(), 2u);
  EXPECT_EQ(E.Journal.De("Absence.ModifierDJBulletin").size(), 3u);
  // Their counts right now: converted again, none is written.
  OterJournal();
  E.Journal.Appels.clear();
  Convertir(PlacesDeDemiSequence());
  EXPECT_TRUE(E.Journal.De("Absence.ModifierDJBulletin").empty());
}

// One-hour sequences of one place to sequences of six places: a session of
// four places a sequence (15 minutes) cannot keep four beside six and takes
// six (10 minutes), its hours reset; one of two places (30 minutes) keeps
// its number and its hours. Their days follow the new grid, and so do the
// councils' courses and unavailabilities in them.
TEST_F(GestionConversionBase, LesSessionsDeConseils) {
  essai_structure::SubstituerDouble<IServiceHoraireSession, THorairesSessionEssai>(
      &E.Proxies, &*E.Base, &E.Journal);
  essai_structure::SubstituerDouble<IServiceIndisponibiliteConseil, TIndisponibilitesConseilEssai>(
      &E.Proxies, &*E.Base, &E.Journal);
  AnneeScolaire2025();
  SemaineDuLundiAuVendredi(1, 8);
  const auto Session = [&](uint32_t APlacesParSequence) {
    TypeSessionConseil r;
    E.Base->XiSessionConseil()->ValeursParDefaut(r);
    r.Libelle = u"S" + U(std::to_string(APlacesParSequence));
    // Friday 5 to Monday 8 December.
    r.DateDebut = EncoderDate(2025, 12, 5);
    r.DateFin = EncoderDate(2025, 12, 8);
    r.PlacesParSequence = APlacesParSequence;
    r.DureeParJour = 8 * APlacesParSequence;
    r.JoursDansSession = 2;
    r.PlacesDansSession = 2 * r.DureeParJour;
    return E.Refs.Creer(E.Base->XiSessionConseil(), r);
  };
  const uint32_t LQuatre = Session(4), LDeux = Session(2);
  // A council of the second session, its course on Monday's fifth place
  // of the session (Friday's 16 places first), unavailable on Friday's
  // places 2 to 4 and on Monday's 3 to 5.
  TypeCours k = E.Base.CoursValide();
  k.StatutCours = TypeStatutCours::ConseilDeClasse;
  k.Etat = TypeEtatCours::Pose;
  k.Place = 16 + 4;
  k.Duree = 2;
  const uint32_t LCours = E.Refs.Creer(E.Base->XiCours(), k);
  TypeConseilDeClasse c;
  E.Base->XiConseilDeClasse()->InitialiserArticle(&c);
  c.NumeroSession = LDeux;
  c.NumeroCours = LCours;
  const uint32_t LConseil = E.Refs.Creer(E.Base->XiConseilDeClasse(), c);
  const auto Indisponible = [&](uint32_t ADebut, uint32_t AFin) {
    TypeIndisponibiliteConseil r;
    E.Base->XiIndisponibiliteConseil()->InitialiserArticle(&r);
    r.NumeroConseil = LConseil;
    r.PlaceDebut = ADebut;
    r.PlaceFin = AFin;
    return E.Refs.Creer(E.Base->XiIndisponibiliteConseil(), r);
  };
  const uint32_t LVendredi = Indisponible(2, 4), LLundi = Indisponible(16 + 3, 16 + 5);
  TypeParametresGrilleConversion d;
  d.PremierJourSemaine = 2;
  // Friday no longer worked.
  d.JoursOuvres = {true, true, true, true, false, false, false};
  d.PlacesParSequence = 6;
  d.DureeSequence = TypeDuree(1.0 / 24);
  Convertir(d);
  // Monday is now the session's first day: its places there stay, in the
  // session's places of 30 minutes; Friday's are gone.
  EXPECT_EQ(E.Base->XiCours()->Article(LCours).Place, 4u);
  EXPECT_EQ(E.Base->XiCours()->Article(LCours).Duree, 2u);
  EXPECT_FALSE(E.Base->XiIndisponibiliteConseil()->ArticleExiste(LVendredi));
  ASSERT_TRUE(E.Base->XiIndisponibiliteConseil()->ArticleExiste(LLundi));
  EXPECT_EQ(E.Base->XiIndisponibiliteConseil()->Article(LLundi).PlaceDebut, 3u);
  EXPECT_EQ(E.Base->XiIndisponibiliteConseil()->Article(LLundi).PlaceFin, 5u);

  const TypeSessionConseil& q = E.Base->XiSessionConseil()->Article(LQuatre);
  EXPECT_EQ(q.PlacesParSequence, 6u);
  // 32 places of 15 minutes are 48 of 10.
  EXPECT_EQ(q.DureeParJour, 48u);
  const TypeSessionConseil& x = E.Base->XiSessionConseil()->Article(LDeux);
  EXPECT_EQ(x.PlacesParSequence, 2u);
  EXPECT_EQ(x.DureeParJour, 16u);
  EXPECT_EQ(E.Journal.De("Session."),
            (std::vector<std::string>{"Session.Reinitialiser " + std::to_string(LQuatre)}));
  // Only Monday is left.
  for (const TypeSessionConseil* s : {&q, &x}) {
    EXPECT_EQ(s->DateDebut.Valeur, EncoderDate(2025, 12, 8));
    EXPECT_EQ(s->JoursDansSession, 1u);
    EXPECT_EQ(s->PlacesDansSession, s->DureeParJour);
  }
}

// Monday no longer worked, on a week of eight places from Monday 1
// September 2025: a teacher's absence wholly on Monday 8 goes; one from
// that Monday to Tuesday now starts on Tuesday's first place, and so
// becomes equal to the absence of that Tuesday, which goes (the first
// keeps its place); then the absences are regrouped and their
// cancellations made.
TEST_F(GestionConversionBase, LesAbsencesDesRessources) {
  essai_structure::InscrireDouble<IServiceAbsenceRessource, TAbsencesRessourcesEssai>(
      &E.Proxies, &*E.Base, &E.Journal);
  AnneeScolaire2025();
  SemaineDuLundiAuVendredi(1, 8);
  TypeProfesseur p;
  E.Base->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = u"PINSON";
  const uint32_t LProf = E.Refs.Creer(E.Base->XiProfesseur(), p);
  const auto Absence = [&](uint32_t ADebut, uint32_t AFin) {
    TypeAbsenceRessource r;
    E.Base->XiAbsenceRessource()->ValeursParDefaut(r);
    r.GenreRessource = TypeGenreRessource::Professeur;
    r.NumeroRessource = LProf;
    r.PlaceDebut = ADebut;
    r.PlaceFin = AFin;
    return E.Refs.Creer(E.Base->XiAbsenceRessource(), r);
  };
  // Day 7 is Monday 8 September, day 8 Tuesday.
  const uint32_t LLundi = Absence(7 * 8 + 1, 7 * 8 + 5);
  const uint32_t LLundiMardi = Absence(7 * 8 + 2, 8 * 8 + 7);
  const uint32_t LMardi = Absence(8 * 8, 8 * 8 + 7);
  TypeParametresGrilleConversion d = PlacesDeDemiSequence();
  d.PlacesParSequence = 1;
  d.JoursOuvres = {false, true, true, true, true, false, false};
  Convertir(d);
  TXiAbsenceRessource* t = E.Base->XiAbsenceRessource();
  EXPECT_FALSE(t->ArticleExiste(LLundi));
  EXPECT_FALSE(t->ArticleExiste(LMardi));
  ASSERT_TRUE(t->ArticleExiste(LLundiMardi));
  EXPECT_EQ(t->Article(LLundiMardi).PlaceDebut, 8u * 8);
  EXPECT_EQ(t->Article(LLundiMardi).PlaceFin, 8u * 8 + 7);
  EXPECT_EQ(
      E.Journal.De("AbsenceRessource."),
      (std::vector<std::string>{"AbsenceRessource.Supprimer " + std::to_string(LLundi),
                                "AbsenceRessource.Supprimer " + std::to_string(LMardi),
                                "AbsenceRessource.Regrouper", "AbsenceRessource.Annulations"}));
  // The key is unique again.
  EXPECT_THROW(Absence(8 * 8, 8 * 8 + 3), Exception);
}

// A day of nine one-hour places from 8 o'clock losing its first sequence:
// the hour labels follow their places, the new day starts at 9 o'clock
// (g = -1), a lateness at 8 o'clock goes and one at 9 o'clock takes the
// new first place.
TEST_F(GestionConversionBase, UnJourQuiCommenceUneHeurePlusTard) {
  essai_structure::InscrireDouble<IServiceRetard, TRetardsEssai>(&E.Proxies, &*E.Base, &E.Journal);
  JourDeNeufHeuresDesHuitHeures();
  TXiLibelleHoraire* l = E.Base->XiLibelleHoraire();
  TypeEleve e;
  E.Base->XiEleve()->InitialiserArticle(&e);
  e.Nom = u"MERLE";
  const uint32_t LEleve = E.Refs.Creer(E.Base->XiEleve(), e);
  const auto Retard = [&](uint32_t APlace) {
    TypeRetard x;
    E.Base->XiRetard()->InitialiserArticle(&x);
    x.NumeroEleve = LEleve;
    x.Place = APlace;
    return E.Refs.Creer(E.Base->XiRetard(), x);
  };
  // Tuesday 2 September at 8 and at 9 o'clock.
  const uint32_t LHuit = Retard(9), LNeuf = Retard(10);
  Convertir(SansLaPremiereSequence());
  EXPECT_EQ(l->GetHeure(H_Debut, 0).Valeur, 9.0 / 24);
  EXPECT_EQ(l->GetHeure(H_Debut, 7).Valeur, 16.0 / 24);
  EXPECT_EQ(l->ChercherLibelleHoraire(8, H_Debut), 0u);
  EXPECT_FALSE(E.Base->XiRetard()->ArticleExiste(LHuit));
  ASSERT_TRUE(E.Base->XiRetard()->ArticleExiste(LNeuf));
  EXPECT_EQ(E.Base->XiRetard()->Article(LNeuf).Place, 8u);
}

// The same day losing its first hour: an infirmary visit wholly before 9
// o'clock goes, one begun before starts at 9, one ending after 17 o'clock
// ends then; a punishment's programmed place (from 1, 0 for none) follows
// the day's new start, none before it; a text-book detachment's weekly
// place and duration go into the new places.
TEST_F(GestionConversionBase, PassagesProgrammationsEtDetachementsSuiventLaJournee) {
  using essai_structure::SubstituerDouble;
  SubstituerDouble<IServicePassageInfirmerie, TPassagesInfirmerieEssai>(&E.Proxies, &*E.Base,
                                                                        &E.Journal);
  SubstituerDouble<IServiceProgrammationPunition, TProgrammationsPunitionEssai>(
      &E.Proxies, &*E.Base, &E.Journal);
  SubstituerDouble<IServiceCahierDeTexte, TCahierDeTexteEssai>(&E.Proxies, &*E.Base, &E.Journal);
  SubstituerDouble<IServicePunition, TPunitionsEssai>(&E.Proxies, &*E.Base, &E.Journal);
  JourDeNeufHeuresDesHuitHeures();
  const uint32_t LPunition = Punition();
  const double LMardi = EncoderDate(2025, 9, 2);
  const auto H = [&](double AHeures) { return TDateTime(LMardi + AHeures / 24); };
  struct CasPassage {
    double Depart, Retour;
    bool Reste;
    double DepartApres, RetourApres;
  };
  const std::vector<CasPassage> LPassages{{8, 8.75, false, 0, 0},
                                          {8.5, 10, true, 9, 10},
                                          {16, 18, true, 16, 17},
                                          {10, 11, true, 10, 11}};
  std::vector<uint32_t> LNumerosPassages;
  for (const CasPassage& c : LPassages) {
    TypePassageInfirmerie r;
    E.Base->XiPassageInfirmerie()->InitialiserArticle(&r);
    r.NumeroEleve = E.Base->XiPunition()->Article(LPunition).NumeroEleve;
    r.HeureDepart = H(c.Depart);
    r.HeureRetour = H(c.Retour);
    LNumerosPassages.push_back(E.Refs.Creer(E.Base->XiPassageInfirmerie(), r));
  }
  // 8 o'clock (place 1) has no new place; 9 o'clock becomes place 1.
  const std::vector<std::pair<uint32_t, uint32_t>> LProgrammations{{0, 0}, {1, 0}, {2, 1}, {9, 8}};
  std::vector<uint32_t> LNumerosProgrammations;
  for (const auto& [LAvant, LApres] : LProgrammations) {
    TypeProgrammationPunition r;
    E.Base->XiProgrammationPunition()->InitialiserArticle(&r);
    r.NumeroPunition = LPunition;
    r.PlaceExecution = LAvant;
    LNumerosProgrammations.push_back(E.Refs.Creer(E.Base->XiProgrammationPunition(), r));
  }
  // Tuesday 10 o'clock for two hours: the new day's place 1.
  TypeDetachementCDT d;
  E.Base->XiDetachementCDT()->InitialiserArticle(&d);
  d.Place = 9 + 2;
  d.Duree = 2;
  const uint32_t LDetachement = E.Refs.Creer(E.Base->XiDetachementCDT(), d);
  Convertir(SansLaPremiereSequence());
  for (size_t i = 0; i < LPassages.size(); ++i) {
    SCOPED_TRACE(i);
    const uint32_t n = LNumerosPassages[i];
    ASSERT_EQ(E.Base->XiPassageInfirmerie()->ArticleExiste(n), LPassages[i].Reste);
    if (!LPassages[i].Reste) continue;
    const TypePassageInfirmerie& r = E.Base->XiPassageInfirmerie()->Article(n);
    EXPECT_NEAR(r.HeureDepart.Valeur, H(LPassages[i].DepartApres).Valeur, 1e-9);
    EXPECT_NEAR(r.HeureRetour.Valeur, H(LPassages[i].RetourApres).Valeur, 1e-9);
  }
  for (size_t i = 0; i < LProgrammations.size(); ++i)
    EXPECT_EQ(E.Base->XiProgrammationPunition()->Article(LNumerosProgrammations[i]).PlaceExecution,
              LProgrammations[i].second)
        << i;
  EXPECT_EQ(E.Base->XiDetachementCDT()->Article(LDetachement).Place, 8u + 1);
  EXPECT_EQ(E.Base->XiDetachementCDT()->Article(LDetachement).Duree, 2u);
}

// Places of 30 minutes joined into places of an hour: a forecast structure
// of 1 h 30 cut to 1 h, where one of 1 h with the same key stands, goes
// into it; its discipline row for a rank that one already has and its link
// to a subject/MEF relation that one already holds go with it, the others
// pass to that one. A structure of 2 h 30 with no such other takes 2 h.
TEST_F(GestionConversionBase, LesStructuresPrevisionnellesFondues) {
  SemaineDuLundiAuVendredi(2, 8);
  const auto Heures = [](double h) { return TypeDuree(h / 24); };
  const auto Structure = [&](double AHeures) {
    TypeStructurePRV r;
    E.Base->XiStructurePRV()->InitialiserArticle(&r);
    r.DureeMEF = Heures(AHeures);
    return E.Refs.Creer(E.Base->XiStructurePRV(), r);
  };
  const uint32_t LCoupee = Structure(1.5), LCible = Structure(1), LSeule = Structure(2.5);
  TXiRelationDisciplineStructurePRV* d = E.Base->XiRelationDisciplineStructurePRV();
  const auto Rang = [&](uint32_t AStructure, uint32_t ARang) {
    TypeRelationDisciplineStructurePRV r;
    d->InitialiserArticle(&r);
    r.NumeroStructure = AStructure;
    r.GenreStructure = GS_Classe;
    r.IndiceStructure = ARang;
    return E.Refs.Creer(d, r);
  };
  const uint32_t LRangPris = Rang(LCoupee, 0), LRangLibre = Rang(LCoupee, 1);
  const uint32_t LRangCible = Rang(LCible, 0);
  TXiRelationStructureMatiereMEF* m = E.Base->XiRelationStructureMatiereMEF();
  std::vector<uint32_t> LMEF;
  for (int k = 0; k < 2; ++k) {
    TypeRelationMatiereMEF x;
    E.Base->XiRelationMatiereMEF()->InitialiserArticle(&x);
    LMEF.push_back(E.Refs.Creer(E.Base->XiRelationMatiereMEF(), x));
  }
  const auto Lien = [&](uint32_t AStructure, uint32_t AMEF) {
    TypeRelationStructureMatiereMEF r;
    m->InitialiserArticle(&r);
    r.NumeroStructure = AStructure;
    r.NumeroRelationMatiereMEF = AMEF;
    return E.Refs.Creer(m, r);
  };
  const uint32_t LLienPris = Lien(LCoupee, LMEF[0]), LLienLibre = Lien(LCoupee, LMEF[1]);
  Lien(LCible, LMEF[0]);
  TypeParametresGrilleConversion c = PlacesDeDemiSequence();
  c.PlacesParSequence = 1;
  Convertir(c);
  EXPECT_FALSE(E.Base->XiStructurePRV()->ArticleExiste(LCoupee));
  EXPECT_EQ(E.Base->XiStructurePRV()->Article(LCible).DureeMEF, Heures(1));
  EXPECT_EQ(E.Base->XiStructurePRV()->Article(LSeule).DureeMEF, Heures(2));
  EXPECT_FALSE(d->ArticleExiste(LRangPris));
  EXPECT_EQ(d->Article(LRangLibre).NumeroStructure, LCible);
  EXPECT_EQ(d->Article(LRangCible).NumeroStructure, LCible);
  EXPECT_FALSE(m->ArticleExiste(LLienPris));
  EXPECT_EQ(m->Article(LLienLibre).NumeroStructure, LCible);
  EXPECT_EQ(m->ListerParStructure(LCible).size(), 2u);
}

// One-hour places split in two: a travel time goes into whole new places
// of 30 minutes, at least one (20 and 50 minutes), one already whole is not
// written; a subject constraint's maximum doubles, written once for it and
// its paired one (the service changes both).
TEST_F(GestionConversionBase, TrajetsEtContraintesDeMatieres) {
  using essai_structure::SubstituerDouble;
  SubstituerDouble<IServiceTrajetSite, TTrajetsEssai>(&E.Proxies, &*E.Base, &E.Journal);
  SubstituerDouble<IServiceContrainteMatiereClasse, TContraintesMatiereEssai>(&E.Proxies, &*E.Base,
                                                                              &E.Journal);
  SemaineDuLundiAuVendredi(1, 8);
  const auto Minutes = [](double m) { return TypeDuree(m / (24 * 60)); };
  const std::vector<std::pair<double, double>> LTrajets{{20, 30}, {50, 30}, {90, 90}, {0, 0}};
  const auto Site = [&](uint32_t k) {
    TypeSite x;
    E.Base->XiSite()->ValeursParDefaut(x);
    x.Nom = u"SITE" + U(std::to_string(k));
    return E.Refs.Creer(E.Base->XiSite(), x);
  };
  const uint32_t LDepart = Site(0);
  std::vector<uint32_t> LNumerosTrajets;
  for (const auto& [LAvant, LApres] : LTrajets) {
    TypeTrajetSite r;
    E.Base->XiTrajetSite()->InitialiserArticle(&r);
    r.NumeroSiteA = LDepart;
    r.NumeroSiteB = Site(uint32_t(LNumerosTrajets.size() + 1));
    r.DureeTrajet = Minutes(LAvant);
    LNumerosTrajets.push_back(E.Refs.Creer(E.Base->XiTrajetSite(), r));
  }
  const uint32_t m1 = base_matieres_essai::MatiereEssai(E.Base->XiMatiere(), u"MATHS", u"MA");
  const uint32_t m2 = base_matieres_essai::MatiereEssai(E.Base->XiMatiere(), u"FRANCAIS", u"FR");
  const auto Contrainte = [&](uint32_t A, uint32_t Z, TypeIncompatibiliteMatiereClasse I) {
    TypeContrainteMatiereClasse r;
    E.Base->XiContrainteMatiereClasse()->InitialiserArticle(&r);
    r.NumeroMatiere1 = A;
    r.NumeroMatiere2 = Z;
    r.Incompatibilite = I;
    r.MaxHeures = 2;
    return E.Refs.Creer(E.Base->XiContrainteMatiereClasse(), r);
  };
  const uint32_t LAller = Contrainte(m1, m2, MemeJournee),
                 LRetour = Contrainte(m2, m1, MemeJournee);
  Convertir(PlacesDeDemiSequence());
  for (size_t i = 0; i < LTrajets.size(); ++i)
    EXPECT_NEAR(double(E.Base->XiTrajetSite()->Article(LNumerosTrajets[i]).DureeTrajet),
                double(Minutes(LTrajets[i].second)), 1e-9)
        << i;
  EXPECT_EQ(E.Journal.De("Trajet.").size(), 2u);
  EXPECT_EQ(E.Base->XiContrainteMatiereClasse()->Article(LAller).MaxHeures, 4u);
  EXPECT_EQ(E.Base->XiContrainteMatiereClasse()->Article(LRetour).MaxHeures, 4u);
  EXPECT_EQ(E.Journal.De("ContrainteMatiere.").size(), 1u);
}

// The week starting on Wednesday (week 1 from Wednesday 27 August): a
// course's tag and a substitute's weeks follow the dates of their normal
// course. On a Wednesday, week 5 (1 October) is the new week 6; on a
// Monday, week 5 (29 September) stays week 5.
TEST_F(GestionConversionBase, EtiquettesEtSubstitutsSuiventLaDateDuCours) {
  AnneeScolaire2025();
  SemaineDuLundiAuVendredi(1, 9);
  const auto Semaines = [](int32_t ADebut, int32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
  };
  const auto Cours = [&](uint32_t APlace, TypeStatutCours AStatut, const TypeDomaine& ASemaines) {
    TypeCours c;
    E.Base->XiCours()->ValeursParDefaut(c);
    c.StatutCours = AStatut;
    c.Etat = TypeEtatCours::Pose;
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.Place = APlace;
    c.Duree = 1;
    c.DomainePotentiel = ASemaines;
    c.DomaineCours = ASemaines;
    return E.Refs.Creer(E.Base->XiCours(), c);
  };
  const TypeDomaine LAnnee = Semaines(1, 52);
  const uint32_t LMercredi = Cours(2 * 9 + 1, TypeStatutCours::EnseignementNormal, LAnnee);
  const uint32_t LLundi = Cours(1, TypeStatutCours::EnseignementNormal, LAnnee);
  const auto Etiquette = [&](uint32_t ACours) {
    TypeRelationCoursEtiquette r;
    E.Base->XiRelationCoursEtiquette()->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.Semaine = 5;
    return E.Refs.Creer(E.Base->XiRelationCoursEtiquette(), r);
  };
  const uint32_t LEtiquetteMercredi = Etiquette(LMercredi), LEtiquetteLundi = Etiquette(LLundi);
  const uint32_t LSubstitut =
      Cours(2 * 9 + 1, TypeStatutCours::EnseignementRemplacement, Semaines(5, 5));
  TypeRelationCoursSubstitut r;
  E.Base->XiRelationCoursSubstitut()->InitialiserArticle(&r);
  r.NumeroCoursNormal = LMercredi;
  r.NumeroCoursSubstitut = LSubstitut;
  r.Domaine = Semaines(5, 5);
  const uint32_t LRelation = E.Refs.Creer(E.Base->XiRelationCoursSubstitut(), r);
  TypeParametresGrilleConversion d;
  d.PremierJourSemaine = 4;
  d.JoursOuvres = {true, true, true, false, false, true, true};
  d.PlacesParSequence = 1;
  d.DureeSequence = TypeDuree(1.0 / 24);
  Convertir(d);
  EXPECT_EQ(E.Base->XiRelationCoursEtiquette()->Article(LEtiquetteMercredi).Semaine, 6u);
  EXPECT_EQ(E.Base->XiRelationCoursEtiquette()->Article(LEtiquetteLundi).Semaine, 5u);
  EXPECT_EQ(E.Base->XiRelationCoursSubstitut()->Article(LRelation).Domaine, Semaines(6, 6));
  EXPECT_EQ(E.Base->XiCours()->Article(LMercredi).Place, 1u);
}

// One-hour places split in two: a forecast teacher of an alignment serves
// his forecast course's new duration, its 50 minutes cut to 30.
TEST_F(GestionConversionBase, UnProfesseurPrevisionnelServantLaDureeDeSonCours) {
  SemaineDuLundiAuVendredi(1, 8);
  const auto Minutes = [](double m) { return TypeDuree(m / (24 * 60)); };
  TypeAlignementMatierePrevisionnel a;
  E.Base->XiAlignementMatierePrevisionnel()->InitialiserArticle(&a);
  const uint32_t LAlignement = E.Refs.Creer(E.Base->XiAlignementMatierePrevisionnel(), a);
  TypeCoursPrevisionnel c;
  E.Base->XiCoursPrevisionnel()->InitialiserArticle(&c);
  c.NumeroServicePrev = 0;
  c.NumeroAlignementPrev =
      E.Base->XiAlignementMatierePrevisionnel()->Article(LAlignement).NumeroAlignementPrev;
  TypeCompositionCoursPrev k;
  k.NombreCours = 1;
  k.DureeCours = Minutes(50);
  c.ListeCompositions.Append(k);
  E.Refs.Creer(E.Base->XiCoursPrevisionnel(), c);
  TypeProfesseurPrevisionnel p;
  E.Base->XiProfesseurPrevisionnel()->InitialiserArticle(&p);
  p.NumeroAlignementMatiere = LAlignement;
  p.Duree = Minutes(50);
  const uint32_t LProf = E.Refs.Creer(E.Base->XiProfesseurPrevisionnel(), p);
  ASSERT_NE(E.Base->RequetesPrevisionnels()->CoursPrevisionnelDeProfesseurPrevisionnel(LProf), 0u);
  Convertir(PlacesDeDemiSequence());
  EXPECT_NEAR(double(E.Base->XiProfesseurPrevisionnel()->Article(LProf).Duree), double(Minutes(30)),
              1e-9);
}

// A course of weeks 1 to 10 moved onto places split in two: a relation of
// weeks 5 to 20 keeps those among the course's, 5 to 10; one that the
// variable-membership check refuses there keeps its weeks.
TEST_F(GestionConversionBase, LesRelationsParmiLesSemainesDuCours) {
  essai_structure::SubstituerDouble<IServiceIntegriteGAEV, TIntegriteGAEVEssai>(
      &E.Proxies, &*E.Base, &E.Journal);
  const auto Semaines = [](int32_t ADebut, int32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
  };
  TypeCours c;
  E.Base->XiCours()->ValeursParDefaut(c);
  c.StatutCours = TypeStatutCours::EnseignementNormal;
  c.Etat = TypeEtatCours::Pose;
  c.Periode = TypeGenrePeriode::SemaineAB;
  c.Place = 1;
  c.Duree = 1;
  c.DomainePotentiel = Semaines(1, 10);
  c.DomaineCours = c.DomainePotentiel;
  const uint32_t LCours = E.Refs.Creer(E.Base->XiCours(), c);
  const auto Relation = [&](const char16_t* ANom) {
    TypeProfesseur p;
    E.Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = ANom;
    TypeRelationCoursRessource r;
    E.Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = LCours;
    r.GenreRessource = TypeGenreRessource::Professeur;
    r.NumeroRessource = E.Refs.Creer(E.Base->XiProfesseur(), p);
    r.DomaineRelation = Semaines(5, 20);
    return E.Refs.Creer(E.Base->XiRelationCoursRessource(), r);
  };
  const uint32_t LAdmise = Relation(u"GRIVE"), LRefusee = Relation(u"MERLE");
  TIntegriteGAEVEssai::Refusees() = {
      E.Base->XiRelationCoursRessource()->Article(LRefusee).NumeroRessource};
  Convertir(PlacesDeDemiSequence());
  TIntegriteGAEVEssai::Refusees().clear();
  EXPECT_EQ(E.Base->XiRelationCoursRessource()->Article(LAdmise).DomaineRelation, Semaines(5, 10));
  EXPECT_EQ(E.Base->XiRelationCoursRessource()->Article(LRefusee).DomaineRelation, Semaines(5, 20));
}

// A course of weeks 1 to 10 moved onto places split in two: a cancellation
// and a memo keep the course's weeks among theirs; one left with none (on
// week 30 only) goes.
TEST_F(GestionConversionBase, AnnulationsEtMemosSuiventLeCours) {
  essai_structure::InscrireDouble<IServiceAnnulationCoursDirect, TAnnulationsEssai>(
      &E.Proxies, &*E.Base, &E.Journal);
  TypeCours c;
  E.Base->XiCours()->ValeursParDefaut(c);
  c.StatutCours = TypeStatutCours::EnseignementNormal;
  c.Etat = TypeEtatCours::Pose;
  c.Periode = TypeGenrePeriode::SemaineAB;
  c.Place = 1;
  c.Duree = 1;
  c.DomainePotentiel.AjouterIntervalle(1, 10);
  c.DomaineCours = c.DomainePotentiel;
  const uint32_t LCours = E.Refs.Creer(E.Base->XiCours(), c);
  const auto Semaines = [](int32_t ADebut, int32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
  };
  const auto Annulation = [&](const TypeDomaine& ADomaine, TypeCauseAnnulationCours ACause) {
    TypeAnnulationCours r;
    E.Base->XiAnnulationCours()->ValeursParDefaut(r);
    r.NumeroCours = LCours;
    r.GenreCauseAnnulation = ACause;
    r.DomaineAnnulation = ADomaine;
    return E.Refs.Creer(E.Base->XiAnnulationCours(), r);
  };
  const uint32_t LGardee = Annulation(Semaines(8, 12), cacManuelle);
  const uint32_t LPerdue = Annulation(Semaines(30, 30), cacPourFairePlace);
  TypeMemoCours m;
  E.Base->XiMemoCours()->ValeursParDefaut(m);
  m.Libelle = u"Salle à vérifier";
  m.NumeroCours = LCours;
  m.Domaine = Semaines(20, 22);
  const uint32_t LMemo = E.Refs.Creer(E.Base->XiMemoCours(), m);
  Convertir(PlacesDeDemiSequence());
  EXPECT_EQ(E.Base->XiCours()->Article(LCours).Place, 2u);
  ASSERT_TRUE(E.Base->XiAnnulationCours()->ArticleExiste(LGardee));
  EXPECT_EQ(E.Base->XiAnnulationCours()->Article(LGardee).DomaineAnnulation, Semaines(8, 10));
  EXPECT_FALSE(E.Base->XiAnnulationCours()->ArticleExiste(LPerdue));
  EXPECT_FALSE(E.Base->XiMemoCours()->ArticleExiste(LMemo));
}

// A failure in each pass of the courses' re-placing (the placing pass's
// rewrite, the overlap pass's unplacing and deletion): the base as it
// was, the publisher released, the compaction, cancellation and marking
// locks each given back, one failure entry; then, the failure gone, the
// same conversion commits with both courses in the way unplaced or gone.
TEST_F(GestionConversionBase, UnEchecDansChaquePasseDuReplacementRendLaBaseIntacte) {
  TypeProfesseur p;
  E.Base->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = u"GRIVE";
  const uint32_t LProf = E.Refs.Creer(E.Base->XiProfesseur(), p);
  const auto Cours = [&](uint32_t APlace, uint32_t ADuree, TypeStatutCours AStatut) {
    TypeCours c;
    E.Base->XiCours()->ValeursParDefaut(c);
    c.StatutCours = AStatut;
    c.Etat = TypeEtatCours::Pose;
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.Place = APlace;
    c.Duree = ADuree;
    c.DomainePotentiel.AjouterIntervalle(1, 10);
    c.DomaineCours = c.DomainePotentiel;
    const uint32_t n = E.Refs.Creer(E.Base->XiCours(), c);
    TypeRelationCoursRessource r;
    E.Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = n;
    r.GenreRessource = TypeGenreRessource::Professeur;
    r.NumeroRessource = LProf;
    r.NumeroMatiere = c.NumeroMatiere;
    r.NumeroAlternance = c.NumeroAlternance;
    r.DomaineRelation = c.DomaineCours;
    E.Refs.Creer(E.Base->XiRelationCoursRessource(), r);
    return n;
  };
  // The teacher's course b and his historical course h in a's way.
  const uint32_t a = Cours(1, 2, TypeStatutCours::EnseignementNormal);
  const uint32_t b = Cours(2, 1, TypeStatutCours::EnseignementNormal);
  const uint32_t h = Cours(1, 1, TypeStatutCours::EnseignementHistorique);
  const auto Equilibres = [&] {
    for (const char* v : {"Compactage", "Annulations", "Marquage"}) {
      SCOPED_TRACE(v);
      const std::string x = v;
      EXPECT_FALSE(E.Journal.De(x + " +1").empty());
      EXPECT_EQ(E.Journal.De(x + " +1").size(), E.Journal.De(x + " -1").size());
    }
  };
  for (const std::string& LEchec :
       {"Cours.Modifier " + std::to_string(a), "Cours.Deposer " + std::to_string(b),
        "Cours.Supprimer " + std::to_string(h)}) {
    SCOPED_TRACE(LEchec);
    E.Journal.Appels.clear();
    E.Journal.Echecs = {LEchec};
    Evenements.clear();
    Refusee<Exception>(PlacesDeDemiSequence(), "refusé par le double", true);
    EXPECT_EQ(E.Journal.De(LEchec).size(), 1u);
    Equilibres();
    EXPECT_EQ(Evenements, (std::vector<std::string>{"archive", "MONO ON", "MONO OFF"}));
  }
  E.Journal.Appels.clear();
  E.Journal.Echecs.clear();
  Convertir(PlacesDeDemiSequence());
  Equilibres();
  EXPECT_EQ(E.Base->XiCours()->Article(a).Place, 2u);
  EXPECT_EQ(E.Base->XiCours()->Article(b).Etat, TypeEtatCours::APoser);
  EXPECT_FALSE(E.Base->XiCours()->ArticleExiste(h));
}

}  // namespace
}  // namespace test_gestion_conversion_base
}  // namespace tessaron
