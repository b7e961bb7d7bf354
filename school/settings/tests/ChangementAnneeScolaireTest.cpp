// The change of school year: the new year's dates and week sets, the calls
// in their order as the recording doubles receive them, the refusals made
// before anything changes, and the failures that leave the base byte for
// byte as it was, every lock given back, nothing announced and one failure
// entry in the journal.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "database/PorteeTransaction.h"
#include "essais/RefusEssai.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "invocation/InvocateurMultipleCS.h"
#include "school/base/ServiceParametres.h"
#include "school/base/ServicesInscrits.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/core/NotifSco_Cache.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_SessionRencontre.h"
#include "school/interfaces/settings/ServiceSco_GestionChangementAnneeScolaire.h"
#include "school/interfaces/settings/ServiceSco_InformationBase.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/TableSco_InformationBase.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/settings/ChangementAnneeScolaire.h"
#include "school/settings/tests/CoursEssai.h"
#include "school/settings/tests/TransactionsEcoleEssai.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace test_changement_annee_scolaire {
namespace {

using essai_structure::TConnexion;
using essai_structure::TDouble;
using essai_structure::TEcoleEssai;

// Monday 1 September 2025.
constexpr double KLundi = 45901;

TypeDomaine S(int32_t APremiere, int32_t ADerniere, int32_t APas = 1) {
  TypeDomaine d;
  for (int32_t s = APremiere; s <= ADerniere; s += APas) d.AjouterSemaine(s);
  return d;
}

// The compaction lock as a counter, the recompaction noted.
class TCoursChangementEssai : public essai_parametres::TCoursEssai {
 public:
  TS_CLASSE(TCoursChangementEssai, TCoursEssai)
  using TCoursEssai::TCoursEssai;
  void SuspendreCompactage() override {
    TCoursEssai::SuspendreCompactage();
    ++Verrous();
  }
  void ReprendreCompactage() override {
    --Verrous();
    TCoursEssai::ReprendreCompactage();
  }
  void CompacterTout(bool ACoursSeulement) override {
    J->Noter(ACoursSeulement ? "Cours.CompacterTout cours" : "Cours.CompacterTout tout");
  }
  static int& Verrous() {
    static int n = 0;
    return n;
  }
};

class TSubstitutsEssai : public TDouble, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsEssai, TDouble)
  TS_INTERFACES(IServiceSubstitut)
  using TDouble::TDouble;
  void VerrouillerMajAnnulationsPourFairePlace() override {
    J->Noter("Substitut.Verrouiller");
    ++Verrous();
  }
  void DeverrouillerMajAnnulationsPourFairePlace() override {
    --Verrous();
    J->Noter("Substitut.Deverrouiller");
  }
  static int& Verrous() {
    static int n = 0;
    return n;
  }
};

// The pupils' year change noted with the old dates it receives; one pupil
// in error handed back.
class TElevesChangementEssai : public TDouble, public TNonApplicable_IServiceEleve {
 public:
  TS_CLASSE(TElevesChangementEssai, TDouble)
  TS_INTERFACES(IServiceEleve)
  using TDouble::TDouble;
  IPtr<IResultat> TtTableauSurChangementAnneeScolaire(
      std::span<const uint32_t> AEleves, bool AConserver, bool, bool, bool, bool,
      TDateTime AAnciennePremiere, TDateTime AAncienneDerniere,
      std::vector<TypePartiesAvecDatesDEleve>& AEnErreur,
      const TypeOptionOperationTableau& AOption) override {
    J->Noter("Eleve.TtTableauSurChangementAnneeScolaire " + N(uint32_t(AEleves.size())) +
             (AConserver ? " conserver" : "") + " " + N(uint32_t(AAnciennePremiere.Valeur)) + " " +
             N(uint32_t(AAncienneDerniere.Valeur)) + " option " + N(uint32_t(AOption)));
    // Written first, so that a failure after it has something to undo.
    TypeEleve e = B->XiEleve()->Article(AEleves[0]);
    e.Nom = u"CHANGÉ";
    B->XiEleve()->Modifier(AEleves[0], e);
    AEnErreur.push_back({AEleves[0], {}});
    return nullptr;
  }
};

// The availabilities as the change uses them: the two week-set updates
// noted, the deletion done in the table.
class TDisponibilitesChangementEssai : public TDouble, public TNonApplicable_IServiceDisponibilite {
 public:
  TS_CLASSE(TDisponibilitesChangementEssai, TDouble)
  TS_INTERFACES(IServiceDisponibilite)
  using TDouble::TDouble;
  void MettreAJourIndisponibilitesSurChangementDomainesFrequences(
      const std::vector<TypeDomaine>&, const std::vector<TypeDomaine>& ANouveaux) override {
    J->Noter("Disponibilite.MettreAJourIndisponibilitesSurChangementDomainesFrequences " +
             N(uint32_t(ANouveaux[0].NombreSemaines())));
  }
  void MAJDisposRessourcesSurChangementAnneeScolaire(bool, const TypeDomaine&, const TypeDomaine&,
                                                     int32_t ADerniere, int32_t AAncienne,
                                                     const std::vector<TypeDomaine>&) override {
    J->Noter("Disponibilite.MAJDisposRessourcesSurChangementAnneeScolaire " + N(ADerniere) + " " +
             N(AAncienne));
  }
  void AffecterStandardsATousLesArticles(const TypeGenreArticleDispo& AGenre) override {
    J->Noter("Disponibilite.AffecterStandardsATousLesArticles " + N(uint32_t(AGenre)));
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ADispos,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("Disponibilite.SupprimerTableau " + N(uint32_t(ADispos.size())));
    for (uint32_t n : ADispos) B->XiDisponibilite()->Supprimer(n);
    return nullptr;
  }
};

// The grading services' deletions and co-teaching changes noted.
class TServicesNotationEssai : public TDouble, public TNonApplicable_IServiceService {
 public:
  TS_CLASSE(TServicesNotationEssai, TDouble)
  TS_INTERFACES(IServiceService)
  using TDouble::TDouble;
  void Supprimer(uint32_t ANumero, bool AAutoriserGroupe) override {
    J->Noter("Service.Supprimer " + N(ANumero) + (AAutoriserGroupe ? " groupe" : ""));
  }
  void ModifierStatutCoEnseignement(uint32_t ANumero, bool AValeur) override {
    J->Noter("Service.ModifierStatutCoEnseignement " + N(ANumero) + (AValeur ? " oui" : " non"));
  }
  void ModifierVolumeHoraire(uint32_t, const TypeDuree&) override {}
};

// The pupils' absences deleted in their table, each noted.
class TAbsencesEleveEssai : public TDouble, public TNonApplicable_IServiceAbsenceEleve {
 public:
  TS_CLASSE(TAbsencesEleveEssai, TDouble)
  TS_INTERFACES(IServiceAbsenceEleve)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : l) {
      J->Noter("AbsenceEleve.Supprimer " + N(n));
      B->XiAbsenceEleve()->Supprimer(n);
    }
    return nullptr;
  }
};

// The meeting sessions' batch deletion noted, done in the table.
class TSessionsRencontreEssai : public TDouble, public TNonApplicable_IServiceSessionRencontre {
 public:
  TS_CLASSE(TSessionsRencontreEssai, TDouble)
  TS_INTERFACES(IServiceSessionRencontre)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ASessions,
                                   const TypeOptionOperationTableau& AOption) override {
    std::string s = "SessionRencontre.SupprimerTableau";
    for (uint32_t n : ASessions) {
      s += " " + N(n);
      B->XiSessionRencontre()->Supprimer(n);
    }
    J->Noter(s + " option " + N(uint32_t(AOption)));
    return nullptr;
  }
};

class TEcouteCache : public TObjetInterfacable, public virtual INotifieurCSCache {
 public:
  TS_CLASSE(TEcouteCache, TObjetInterfacable)
  TS_INTERFACES(INotifieurCSCache)
  TEcouteCache() : TObjetInterfacable(true) {}
  void ApresChamboulementBase() override { ++Chamboulements; }
  void ApresModificationPeriodes() override {}
  int Chamboulements = 0;
};

template <class I, class S>
void Remplacer(TEcoleEssai& E) {
  IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(I::IID);
  p->SetService(IPtr<IInterface>(Nouveau<S>(&*E.Base, &E.Journal)));
  E.Proxies.SetProxy(I::IID, p);
}

const TServiceInscrit& ServiceChangement() {
  for (const TServiceInscrit* s : ServicesInscrits())
    if (s->Nom == u"TServiceGestionChangementAnneeScolaire") return *s;
  throw Exception(u"TServiceGestionChangementAnneeScolaire non inscrit");
}

// A year of 2025-2026 from Monday 1 September, weeks starting on Monday,
// with one pupil; the change asks for the year from Monday 31 August 2026.
class ChangementAnneeScolaire : public ::testing::Test {
 protected:
  ChangementAnneeScolaire() {
    TCoursChangementEssai::Verrous() = 0;
    TSubstitutsEssai::Verrous() = 0;
    essai_parametres::TCoursEssai::Refuses().clear();
    CreerServicesParametres(&E.Proxies, nullptr, &*E.Base);
    ServiceChangement().Fabrique(&E.Proxies, nullptr, &*E.Base);
    Remplacer<IServiceCours, TCoursChangementEssai>(E);
    Remplacer<IServiceSubstitut, TSubstitutsEssai>(E);
    Remplacer<IServiceEleve, TElevesChangementEssai>(E);
    Remplacer<IServiceDisponibilite, TDisponibilitesChangementEssai>(E);
    E.Base->ParametresGrille()->SetPremierJourSemaine(2);
    TParametresAnnee* y = E.Base->ParametresAnnee();
    y->SetPremiereDate(KLundi);
    y->SetDerniereDate(KLundi + 363);
    y->SetAnneeScolaire(u"2025-2026");
    TypeEleve e;
    E.Base->XiEleve()->InitialiserArticle(&e);
    e.Nom = u"MERLE";
    Eleve = E.Refs.Creer(E.Base->XiEleve(), e);
    E.Base->GestionnaireInvocateurs()->GetInvocateurMultipleType<INotifieurCSCache>()->Abonner(
        IPtr<INotifieurCSCache>(Ecoute.get()));
    P.DateDebut = KLundi + 364;
    P.DateFin = KLundi + 364 + 300;
    P.ConserverLesEleves = true;
    // Their owners are not in this program.
    P.ConserverContraintesMatieres = true;
    P.ConserverLesContraintesDesProfesseurs = true;
    P.ConserverLesContraintesDesClasses = true;
    P.ConserverLesSalles = true;
    P.DateLimiteSuppressionLettresEnvoyes = KLundi + 300;
  }

  ~ChangementAnneeScolaire() override { essai_parametres::TCoursEssai::Refuses().clear(); }

  std::vector<TypePartiesAvecDatesDEleve> Changer() {
    std::vector<TypePartiesAvecDatesDEleve> r{{99, {}}};
    E.Service<IServiceGestionChangementAnneeScolaire>()
        ->MettreAJourLaBaseSurChangementAnneeScolaire(P, r);
    return r;
  }
  // The journal's entries as "kind result".
  std::vector<std::string> Journal() {
    std::vector<std::string> r;
    TXiInformationBase* t = E.Base->XiInformationBase();
    for (uint32_t n : t->GetNumerosArticles()) {
      const TypeInformationBase& i = t->Article(n);
      r.push_back((i.Operation == IBO_ChangementAnneeScolaire      ? "changement"
                   : i.Operation == IBO_CreationDepuisAncienneBase ? "nouvelle base"
                                                                   : "autre") +
                  std::string(i.ResultatOperation == IBR_Ok ? " ok" : " échec"));
    }
    return r;
  }
  // Every record of every table and every parameter set, as bytes.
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
  void OterJournal() {
    for (uint32_t n : E.Base->XiInformationBase()->GetNumerosArticles())
      E.Base->XiInformationBase()->Supprimer(n);
  }
  // The change refused with a message holding AMessage; the base as it
  // was, with AEntrees in the journal, every lock released, nothing told.
  void Refuse(const std::string& AMessage, const std::vector<std::string>& AEntrees) {
    const std::vector<uint8_t> LAvant = Contenu();
    std::vector<TypePartiesAvecDatesDEleve> r{{99, {}}};
    try {
      E.Service<IServiceGestionChangementAnneeScolaire>()
          ->MettreAJourLaBaseSurChangementAnneeScolaire(P, r);
      ADD_FAILURE() << "accepté";
    } catch (const Exception& e) {
      EXPECT_NE(VersUtf8(e.Message()).find(AMessage), std::string::npos) << VersUtf8(e.Message());
    }
    EXPECT_TRUE(r.empty());
    EXPECT_EQ(Journal(), AEntrees);
    OterJournal();
    EXPECT_TRUE(Contenu() == LAvant);
    EXPECT_EQ(TCoursChangementEssai::Verrous(), 0);
    EXPECT_EQ(TSubstitutsEssai::Verrous(), 0);
    EXPECT_EQ(Ecoute->Chamboulements, 0);
    EXPECT_EQ(Transactions.Transactions->GetTransactionCourante(), nullptr);
  }
  uint32_t Disponibilite(uint32_t AProfesseur) {
    TypeDisponibilite d;
    E.Base->XiDisponibilite()->ValeursParDefaut(d);
    d.GenreArticle = TypeGenreArticleDispo::GA_Professeur;
    d.NumeroArticle = AProfesseur;
    d.DomaineDisponibilite = S(1, 52);
    return E.Base->XiDisponibilite()->CreerArticle(d);
  }

  TEcoleEssai E;
  essai_parametres::TTransactionsEcoleEssai Transactions{E};
  IPtr<TEcouteCache> Ecoute = Nouveau<TEcouteCache>();
  TypeChangementAnneeScolaire P;
  uint32_t Eleve = 0;
};

// ForcerDateFin: 52 weeks from the start of the first date's week, the
// day before; whatever the last date asked.
TEST(ChangementAnneeScolaireDates, DerniereDateForcee) {
  struct TCas {
    double Debut;
    uint32_t PremierJour;
    double Fin;
  };
  for (const TCas& c : {TCas{KLundi, 2, KLundi + 363}, TCas{KLundi + 2, 2, KLundi + 2 + 361},
                        TCas{KLundi + 6, 2, KLundi + 363}, TCas{KLundi, 4, KLundi - 5 + 363}}) {
    SCOPED_TRACE(c.Debut - KLundi);
    EXPECT_EQ(DerniereDateForcee(c.Debut, c.PremierJour).Valeur, c.Fin);
  }
}

TEST(ChangementAnneeScolaireDates, FrequencesDeLaNouvelleAnnee) {
  struct TCas {
    TypeDomaine Annee, H, QZ1, QZ2;
  };
  for (const TCas& c : {TCas{S(1, 40), S(1, 40), S(1, 39, 2), S(2, 40, 2)},
                        TCas{S(1, 52), S(1, 52), S(1, 51, 2), S(2, 52, 2)},
                        TCas{S(1, 3), S(1, 3), S(1, 3, 2), S(2, 2)}}) {
    SCOPED_TRACE(VersUtf8(c.Annee.ToString()));
    const std::vector<TypeDomaine> d = DomainesFrequencesNouvelleAnnee(c.Annee);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0], c.H);
    EXPECT_EQ(d[1], c.QZ1);
    EXPECT_EQ(d[2], c.QZ2);
  }
}

// The rows in the year change's order: the steps never go back, the compaction
// rows inside the make-room lock's.
TEST(ChangementAnneeScolaireDates, LesEtapesDansLOrdre) {
  const auto& r = EtapesChangementAnneeScolaire();
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r.front().Etape, 3);
  EXPECT_EQ(r.back().Etape, 52);
  for (size_t i = 1; i < r.size(); ++i) EXPECT_LE(r[i - 1].Etape, r[i].Etape) << i;
}

// A 40-week year from Monday 31 August 2026: the dates, the label, the
// week sets, the pupils called with the old dates and their errors handed
// back, the locks around their steps, one entry, one announcement after
// the commit.
TEST_F(ChangementAnneeScolaire, LaNouvelleAnneeEnUneTransaction) {
  TypeJourFerie f;
  f.DateDebut = KLundi + 50;
  f.DateFin = KLundi + 56;
  f.Libelle = u"Toussaint";
  E.Base->XiJourFerie()->CreerArticle(f);
  P.DateFin = P.DateDebut.Valeur + 40 * 7 - 3;
  const std::vector<TypePartiesAvecDatesDEleve> r = Changer();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].NumeroEleve, Eleve);
  TParametresAnnee* y = E.Base->ParametresAnnee();
  EXPECT_EQ(y->GetPremiereDate().Valeur, KLundi + 364);
  EXPECT_EQ(y->GetDerniereDate().Valeur, KLundi + 364 + 277);
  EXPECT_EQ(VersUtf8(y->GetAnneeScolaire()), "2026-2027");
  EXPECT_EQ(y->GetDomaineFrequence(0), S(1, 40));
  EXPECT_EQ(y->GetDomaineFrequence(1), S(1, 39, 2));
  EXPECT_EQ(y->GetDomaineFrequence(2), S(2, 40, 2));
  EXPECT_EQ(E.Base->XiJourFerie()->NbArticles(), 0);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"changement ok"}));
  EXPECT_EQ(Ecoute->Chamboulements, 1);
  EXPECT_EQ(TCoursChangementEssai::Verrous(), 0);
  EXPECT_EQ(TSubstitutsEssai::Verrous(), 0);
  const std::string LEleves = "Eleve.TtTableauSurChangementAnneeScolaire 1 conserver " +
                              std::to_string(uint32_t(KLundi)) + " " +
                              std::to_string(uint32_t(KLundi + 363)) + " option 1";
  EXPECT_EQ(E.Journal.Appels,
            (std::vector<std::string>{
                "Substitut.Verrouiller",
                // The holidays' own lock, nested in the change's.
                "Substitut.Verrouiller", "Substitut.Deverrouiller",
                "Disponibilite.MettreAJourIndisponibilitesSurChangementDomainesFrequences 40",
                "Cours.SuspendreCompactage", "Cours.MajAlternancesAutomatiquesCalendrier 52 0",
                "Cours.ReprendreCompactage", "Cours.CompacterTout cours", LEleves,
                "Disponibilite.MAJDisposRessourcesSurChangementAnneeScolaire 40 52",
                "Substitut.Deverrouiller"}));
}

TEST_F(ChangementAnneeScolaire, UneNouvelleBaseEtLeJournalVide) {
  for (TypeInfoBaseOperation o : {IBO_Conversion, IBO_ImportMaquette}) {
    uint32_t n = 0;
    E.Service<IServiceInformationBase>()->Creer(o, n);
  }
  P.PourNouvelleBase = true;
  P.AForcerSuppressionInformationsBase = true;
  Changer();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"nouvelle base ok"}));
}

// Before anything: an inverted year, a year past 52 weeks; nothing called,
// nothing journalled, step 3's flag kept. A forced last date is not read
// from the request.
TEST_F(ChangementAnneeScolaire, UneAnneeInverseeOuTropLongueRefuseeAvantTout) {
  E.Base->ParametresGrille()->SetGrilleImposeeparKIV(true);
  P.DateFin = P.DateDebut.Valeur - 1;
  Refuse("Date de début d'année postérieure à la date de fin d'année", {});
  P.DateFin = P.DateDebut.Valeur + 52 * 7 + 1;
  Refuse("Plage de dates pour l'année scolaire trop grande", {});
  EXPECT_TRUE(E.Journal.Appels.empty());
  EXPECT_TRUE(E.Base->ParametresGrille()->GetGrilleImposeeparKIV());
  // Forced, the asked last date is not read.
  P.ForcerDateFin = true;
  Changer();
  EXPECT_EQ(E.Base->ParametresAnnee()->GetDerniereDate().Valeur, KLundi + 364 + 363);
}

// A failure at the pupils' step (after their double wrote) and at the
// availabilities' first step: the grid's flag of step 3 included, the
// base as it was, the locks given back, nothing told, one failure entry.
TEST_F(ChangementAnneeScolaire, UnEchecRendLaBaseIntacte) {
  E.Base->ParametresGrille()->SetGrilleImposeeparKIV(true);
  const std::string LEleves = "Eleve.TtTableauSurChangementAnneeScolaire 1 conserver " +
                              std::to_string(uint32_t(KLundi)) + " " +
                              std::to_string(uint32_t(KLundi + 363)) + " option 1";
  for (const std::string& LEchec :
       {LEleves,
        std::string("Disponibilite.MettreAJourIndisponibilitesSurChangementDomainesFrequences 43"),
        std::string("Cours.CompacterTout cours")}) {
    SCOPED_TRACE(LEchec);
    E.Journal.Appels.clear();
    E.Journal.Echecs = {LEchec};
    Refuse("refusé par le double", {"changement échec"});
    EXPECT_TRUE(E.Base->ParametresGrille()->GetGrilleImposeeparKIV());
    EXPECT_EQ(VersUtf8(E.Base->XiEleve()->Article(Eleve).Nom), "MERLE");
  }
}

// With PourNouvelleBase the failure entry is of that kind.
TEST_F(ChangementAnneeScolaire, LEntreeDEchecDuBonGenre) {
  P.PourNouvelleBase = true;
  E.Journal.Echecs = {"Cours.SuspendreCompactage"};
  Refuse("refusé par le double", {"nouvelle base échec"});
}

// Called inside a transaction of the caller's that then rolls back, as the
// network dispatch does: the failure entry waits for that end and stays.
TEST_F(ChangementAnneeScolaire, LEntreeDEchecSurvitALAnnulationDeLAppel) {
  E.Journal.Echecs = {"Cours.SuspendreCompactage"};
  {
    TPorteeTransaction LAppel(&*E.Base, 0, TypeRepliTransaction::Tables);
    EXPECT_THROW(Changer(), Exception);
    EXPECT_EQ(Journal(), std::vector<std::string>{});
    LAppel.Annuler();
  }
  EXPECT_EQ(Journal(), std::vector<std::string>{"changement échec"});
}

// The teachers' unavailabilities deleted: the standard teacher's rows stay.
TEST_F(ChangementAnneeScolaire, LaDisponibiliteStandardDesProfesseursSurvit) {
  TypeProfesseur p;
  E.Base->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = u"PINSON";
  const uint32_t LProf = E.Refs.Creer(E.Base->XiProfesseur(), p);
  p.Nom = u"STANDARD";
  E.Base->XiProfesseur()->SetNumeroProfesseurVide(E.Refs.Creer(E.Base->XiProfesseur(), p));
  const uint32_t LStandard = Disponibilite(E.Base->XiProfesseur()->NumeroProfesseurVide());
  const uint32_t LAutre = Disponibilite(LProf);
  P.IndisponibilitesProfesseurs = dis_Supprimer;
  Changer();
  EXPECT_TRUE(E.Base->XiDisponibilite()->ArticleExiste(LStandard));
  EXPECT_FALSE(E.Base->XiDisponibilite()->ArticleExiste(LAutre));
  EXPECT_EQ(E.Journal.De("Disponibilite.SupprimerTableau"),
            (std::vector<std::string>{"Disponibilite.SupprimerTableau 1"}));
  // Reset rather than deleted: the availability service's own rule.
  E.Journal.Appels.clear();
  P.IndisponibilitesProfesseurs = dis_Reinitialiser;
  P.IndisponibilitesClasses = dis_Reinitialiser;
  P.DateDebut = P.DateDebut.Valeur + 364;
  P.DateFin = P.DateDebut.Valeur + 300;
  Changer();
  EXPECT_EQ(E.Journal.De("Disponibilite.AffecterStandards"),
            (std::vector<std::string>{"Disponibilite.AffecterStandardsATousLesArticles 0",
                                      "Disponibilite.AffecterStandardsATousLesArticles 1"}));
}

// Two root services (the first in co-teaching), a sub-service of each:
// SupprimerService takes the roots alone, its co-teaching cleared first,
// whatever SupprimerSousService says; SupprimerSousService alone takes the
// sub-service whose father is not in co-teaching.
TEST_F(ChangementAnneeScolaire, SupprimerServiceLEmporteSurSupprimerSousService) {
  Remplacer<IServiceService, TServicesNotationEssai>(E);
  TXiService* t = E.Base->XiService();
  const auto Service = [&](TypeGenreService AGenre, uint32_t APere, bool ACoEnseignement) {
    // A teacher each keeps them apart in the table's unique index.
    TypeProfesseur p;
    E.Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"P" + U(std::to_string(t->NbArticles()));
    TypeService s;
    t->ValeursParDefaut(s);
    s.GenreService = AGenre;
    s.EstEnCoEnseignement = ACoEnseignement;
    s.NumeroProfesseur = E.Refs.Creer(E.Base->XiProfesseur(), p);
    const uint32_t n = E.Refs.Creer(t, s);
    s = t->Article(n);
    s.IdentServicePere = APere ? t->GetIdent(APere) : s.Ident;
    t->Modifier(n, s);
    return n;
  };
  const uint32_t a = Service(GS_Matiere, 0, true), b = Service(GS_Matiere, 0, false);
  Service(GS_SousMatiere, a, false);
  const uint32_t d = Service(GS_SousMatiere, b, false);
  const std::string A = std::to_string(a), B = std::to_string(b), D = std::to_string(d);
  struct TCas {
    bool Service, SousService;
    std::vector<std::string> Appels;
  };
  for (const TCas& c : {TCas{true,
                             true,
                             {"Service.ModifierStatutCoEnseignement " + A + " non",
                              "Service.Supprimer " + A, "Service.Supprimer " + B}},
                        TCas{false, true, {"Service.Supprimer " + D}}, TCas{false, false, {}}}) {
    SCOPED_TRACE(c.Appels.size());
    E.Journal.Appels.clear();
    OterJournal();
    P.SupprimerService = c.Service;
    P.SupprimerSousService = c.SousService;
    P.ConserverLesCours = true;
    P.DateDebut = P.DateDebut.Valeur + 364;
    P.DateFin = P.DateDebut.Valeur + 300;
    Changer();
    EXPECT_EQ(E.Journal.De("Service."), c.Appels);
  }
}

// The school-life data alone: the year, its sessions and the journal stay;
// a failure after the first deletions takes them back.
TEST_F(ChangementAnneeScolaire, LaPurgeSeuleEnUneTransaction) {
  Remplacer<IServiceService, TServicesNotationEssai>(E);
  Remplacer<IServiceAbsenceEleve, TAbsencesEleveEssai>(E);
  TypeAbsenceEleve LAbsence = AbsenceValideEssai(&*E.Base);
  const uint32_t a = E.Base->XiAbsenceEleve()->CreerArticle(LAbsence);
  TXiService* t = E.Base->XiService();
  TypeService s;
  t->ValeursParDefaut(s);
  const uint32_t LService = E.Refs.Creer(t, s);
  s = t->Article(LService);
  s.IdentServicePere = s.Ident;
  t->Modifier(LService, s);
  TypeSessionRencontre r;
  E.Base->XiSessionRencontre()->InitialiserArticle(&r);
  r.Jour = KLundi + 20;
  const uint32_t LRencontre = E.Refs.Creer(E.Base->XiSessionRencontre(), r);
  TypeChangementAnneeScolaire LPurge{};
  LPurge.SupprimerService = true;
  IPtr<IServiceGestionChangementAnneeScolaire> g =
      E.Service<IServiceGestionChangementAnneeScolaire>();

  const std::vector<uint8_t> LAvant = Contenu();
  E.Journal.Echecs = {"Service.Supprimer " + std::to_string(LService)};
  EXPECT_EQ(essai::Refus([&] { g->PurgerLesDonneesMALVERO(LPurge, OOT_AnnulerSiErreur); }),
            "refusé par le double");
  EXPECT_EQ(E.Journal.De("AbsenceEleve.Supprimer").size(), 1u);
  EXPECT_TRUE(Contenu() == LAvant);

  E.Journal.Echecs.clear();
  g->PurgerLesDonneesMALVERO(LPurge, OOT_ContinuerSiErreur);
  EXPECT_FALSE(E.Base->XiAbsenceEleve()->ArticleExiste(a));
  EXPECT_TRUE(E.Base->XiSessionRencontre()->ArticleExiste(LRencontre));
  EXPECT_EQ(E.Base->ParametresAnnee()->GetPremiereDate().Valeur, KLundi);
  EXPECT_EQ(Journal(), std::vector<std::string>{});
  const std::string LSuppression = "Service.Supprimer " + std::to_string(LService);
  EXPECT_EQ(E.Journal.De("Service.Supprimer"),
            (std::vector<std::string>{LSuppression, LSuppression}));
}

// The courses not kept go with their sons; one whose deletion is refused
// fails the change and leaves the base as it was. Kept, they are carried
// to the new numbering instead.
TEST_F(ChangementAnneeScolaire, LesCoursNonConservesSontSupprimes) {
  TXiCours* t = E.Base->XiCours();
  const auto Cours = [&](TypeParenteCours AParente) {
    TypeCours c = E.Base.CoursValide();
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    c.Parente = AParente;
    return E.Refs.Creer(t, c);
  };
  const uint32_t LSimple = Cours(TypeParenteCours::CoursSimple);
  const uint32_t LPere = Cours(TypeParenteCours::CoursPere);
  essai_parametres::TCoursEssai::Refuses() = {LPere};
  Refuse("un cours ne peut pas être supprimé", {"changement échec"});
  essai_parametres::TCoursEssai::Refuses() = {};
  E.Journal.Appels.clear();
  Changer();
  EXPECT_FALSE(t->ArticleExiste(LSimple));
  EXPECT_FALSE(t->ArticleExiste(LPere));
  EXPECT_EQ(E.Journal.De("Cours.Supprimer"),
            (std::vector<std::string>{"Cours.Supprimer " + std::to_string(LSimple),
                                      "Cours.Supprimer " + std::to_string(LPere)}));
}

TEST_F(ChangementAnneeScolaire, LesCoursConservesPassentALaNouvelleAnnee) {
  Remplacer<IServiceCoursBasNiveau, essai_parametres::TCoursBasNiveauEssai>(E);
  TypeCours c = E.Base.CoursValide();
  c.StatutCours = TypeStatutCours::EnseignementNormal;
  c.Etat = TypeEtatCours::Pose;
  c.Periode = TypeGenrePeriode::SemaineAB;
  c.DomainePotentiel = c.DomaineCours = S(30, 52);
  const uint32_t LCours = E.Refs.Creer(E.Base->XiCours(), c);
  // A 40-week year, the periods kept.
  P.DateFin = P.DateDebut.Valeur + 40 * 7 - 3;
  P.ConserverLesCours = true;
  P.ConserverLesPeriodes = true;
  Changer();
  EXPECT_EQ(E.Base->XiCours()->Article(LCours).DomainePotentiel, S(30, 40));
  EXPECT_EQ(E.Base->XiCours()->Article(LCours).DomaineCours, S(30, 40));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"changement ok"}));
}

// The course service keeps a deleted course's history as a new course,
// which takes the freed number: the deletion went through all the same.
class TCoursHistorisantEssai : public TCoursChangementEssai {
 public:
  TS_CLASSE(TCoursHistorisantEssai, TCoursChangementEssai)
  using TCoursChangementEssai::TCoursChangementEssai;
  TypeRefusMultiple Supprimer(const TypeDateEffet& ADateEffet, std::span<const uint32_t> AListe,
                              const TypeOptionsSuppressionCours& AOptions) override {
    std::vector<TypeCours> LCopies;
    for (uint32_t n : AListe) LCopies.push_back(B->XiCours()->Article(n));
    TypeRefusMultiple r = TCoursChangementEssai::Supprimer(ADateEffet, AListe, AOptions);
    for (TypeCours& c : LCopies) {
      c.StatutCours = TypeStatutCours::EnseignementHistorique;
      Copies().push_back(B->XiCours()->CreerArticle(c));
    }
    return r;
  }
  static std::vector<uint32_t>& Copies() {
    static std::vector<uint32_t> r;
    return r;
  }
};

TEST_F(ChangementAnneeScolaire, UnNumeroReprisNestPasUnCoursNonSupprime) {
  Remplacer<IServiceCours, TCoursHistorisantEssai>(E);
  TCoursHistorisantEssai::Copies().clear();
  TypeCours c = E.Base.CoursValide();
  c.StatutCours = TypeStatutCours::EnseignementNormal;
  const uint32_t LCours = E.Refs.Creer(E.Base->XiCours(), c);
  Changer();
  ASSERT_EQ(TCoursHistorisantEssai::Copies(), std::vector<uint32_t>{LCours});
  EXPECT_EQ(Journal(), (std::vector<std::string>{"changement ok"}));
}

// Meeting sessions on the new first and last dates (any time of day) are
// the new year's; the day before the first and the day after the last go,
// in one batch call.
TEST_F(ChangementAnneeScolaire, LesSessionsDeRencontreAuxBornes) {
  Remplacer<IServiceSessionRencontre, TSessionsRencontreEssai>(E);
  TXiSessionRencontre* t = E.Base->XiSessionRencontre();
  const auto Session = [&](double AJour) {
    TypeSessionRencontre s;
    t->ValeursParDefaut(s);
    s.Libelle = u"S" + U(std::to_string(t->NbArticles()));
    s.Jour = AJour;
    return E.Refs.Creer(t, s);
  };
  const uint32_t LPremier = Session(P.DateDebut.Valeur + 0.9);
  const uint32_t LDernier = Session(P.DateFin.Valeur + 0.5);
  const uint32_t LAvant = Session(P.DateDebut.Valeur - 0.5);
  const uint32_t LApres = Session(P.DateFin.Valeur + 1.2);
  Changer();
  EXPECT_TRUE(t->ArticleExiste(LPremier));
  EXPECT_TRUE(t->ArticleExiste(LDernier));
  EXPECT_FALSE(t->ArticleExiste(LAvant));
  EXPECT_FALSE(t->ArticleExiste(LApres));
  EXPECT_EQ(
      E.Journal.De("SessionRencontre."),
      (std::vector<std::string>{"SessionRencontre.SupprimerTableau " + std::to_string(LAvant) +
                                " " + std::to_string(LApres) + " option 0"}));
}

// A client allowed to modify the base but not to administer it is refused
// before anything runs; an administrator's goes through.
TEST_F(ChangementAnneeScolaire, SeulUnAdministrateurChangeDAnnee) {
  const auto Appeler = [&](TConnexion AConnexion) {
    IPtr<TInterlocuteurBoucle> s = Nouveau<TInterlocuteurBoucle>(0);
    IPtr<TInterlocuteurBoucle> c = Nouveau<TInterlocuteurBoucle>(1);
    s->Relier(c.get());
    c->Relier(s.get());
    ServiceChangement().Fabrique(s->GetListeProxies(), nullptr, &*E.Base);
    s->SetAutorisationInvocation(Nouveau<essai_structure::TCanalEssai>(AConnexion));
    IPtr<TProxyGeneriqueServiceInvocable> p = Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceGestionChangementAnneeScolaire>(), false, KTousTypesDeClient);
    p->SetInvocateurService(Nouveau<TNetInvocateurService>(c, 1, KIdentifiantListeProxiesPropre));
    std::vector<TypePartiesAvecDatesDEleve> r;
    bool LRefuse = false;
    try {
      As<IServiceGestionChangementAnneeScolaire>(p)->MettreAJourLaBaseSurChangementAnneeScolaire(P,
                                                                                                 r);
    } catch (const Exception&) {
      LRefuse = true;
    }
    p->SetInvocateurService(nullptr);
    s->SetAutorisationInvocation(nullptr);
    s->GetListeProxies()->Vider();
    return LRefuse;
  };
  const std::vector<uint8_t> LAvant = Contenu();
  EXPECT_TRUE(Appeler(TConnexion::Modification));
  EXPECT_TRUE(Contenu() == LAvant);
  EXPECT_TRUE(E.Journal.Appels.empty());
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(Appeler(TConnexion::Administrateur));
  EXPECT_EQ(E.Base->ParametresAnnee()->GetPremiereDate().Valeur, P.DateDebut.Valeur);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"changement ok"}));
}

}  // namespace
}  // namespace test_changement_annee_scolaire
}  // namespace tessaron
