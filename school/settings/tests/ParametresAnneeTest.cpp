// The school year's parameters' service on a small base: the grading dates
// keeping their order and following the year, the two refusals of a year,
// the first date given alone, and the move of the year's dates in one
// transaction: courses carried over, the journal, the notifications, and a
// failure that leaves the saved base byte for byte as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "invocation/InvocateurMultipleCS.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/core/NotifSco_Cache.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/settings/NotifSco_Annee.h"
#include "school/interfaces/settings/ServiceSco_ParametresAnnee.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/TableSco_InformationBase.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/settings/DeplacementAnnee.h"
#include "school/settings/ServicesParametres.h"
#include "school/settings/tests/CoursEssai.h"
#include "school/settings/tests/TransactionsEcoleEssai.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_parametres_annee {

using essai_parametres::TCoursBasNiveauEssai;
using essai_parametres::TCoursEssai;
using essai_parametres::TTransactionsEcoleEssai;
using essai_structure::InscrireDouble;
using essai_structure::TDouble;
using essai_structure::TEcoleEssai;

class TDisponibilitesEssai : public TDouble, public TNonApplicable_IServiceDisponibilite {
 public:
  TS_CLASSE(TDisponibilitesEssai, TDouble)
  TS_INTERFACES(IServiceDisponibilite)
  using TDouble::TDouble;
  void MAJDisposRessourcesSurModifAnneeScolaireEnCours(int32_t ADecalage, const TypeDomaine&,
                                                       const std::vector<TypeDomaine>&) override {
    J->Noter("Disponibilite.MAJ " + std::to_string(ADecalage));
  }
};

// Pupils' absences written in the table, a start already held by another
// absence of the pupil refused as the table's unique index would.
class TAbsencesEleveEssai : public TDouble, public TNonApplicable_IServiceAbsenceEleve {
 public:
  TS_CLASSE(TAbsencesEleveEssai, TDouble)
  TS_INTERFACES(IServiceAbsenceEleve)
  using TDouble::TDouble;
  void Modifier(uint32_t n, TypeAbsenceEleve& r) override {
    J->Noter("AbsenceEleve.Modifier " + N(n));
    TXiAbsenceEleve* t = B->XiAbsenceEleve();
    for (uint32_t x : t->GetNumerosArticles())
      if (x != n && t->Article(x).NumeroEleve == r.NumeroEleve &&
          t->Article(x).PlaceDebut == r.PlaceDebut)
        throw Exception(u"début déjà pris");
    t->Modifier(n, r);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("AbsenceEleve.Supprimer " + N(n));
    B->XiAbsenceEleve()->Supprimer(n);
  }
};

class TEcouteAnnee : public TObjetInterfacable,
                     public virtual INotifieurCSAnnee,
                     public virtual INotifieurCSCache {
 public:
  TS_CLASSE(TEcouteAnnee, TObjetInterfacable)
  TS_INTERFACES(INotifieurCSAnnee, INotifieurCSCache)
  TEcouteAnnee() : TObjetInterfacable(true) {}
  void ApresChangementDatesAnnee() override { ++Dates; }
  void ApresChamboulementBase() override { ++Chamboulements; }
  void ApresModificationPeriodes() override {}
  int Dates = 0;
  int Chamboulements = 0;
};

// Monday 1 September 2025 and the days after it.
constexpr double KLundi = 45901;
TDateTime J(int ADecalage) {
  return TDateTime(KLundi + ADecalage);
}

TypeDomaine S(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine d;
  d.AjouterIntervalle(APremiere, ADerniere);
  return d;
}

// A value field by field, the formatter writing each scalar and text.
void EcrireValeur(TBinaryFormatter* f, const void* AValeur, const TInfoType* AType) {
  const auto* p = static_cast<const char*>(AValeur);
  switch (AType->Genre) {
    case tkRecord:
      for (const TInfoChampType& c : AType->Champs) EcrireValeur(f, p + c.OffsetCpp, c.Type);
      return;
    case tkArray:
      for (size_t i = 0; i < AType->NombreElements; ++i)
        EcrireValeur(f, p + i * AType->TypeElement->TailleCpp, AType->TypeElement);
      return;
    case tkDynArray: {
      const size_t n = AType->TableauDynamique.Taille(AValeur);
      f->EcrireLongWord(static_cast<uint32_t>(n));
      for (size_t i = 0; i < n; ++i)
        EcrireValeur(f, AType->TableauDynamique.Element(const_cast<void*>(AValeur), i),
                     AType->TypeElement);
      return;
    }
    default:
      f->EcrireValeur(AValeur, AType);
  }
}

// Every record of every table, by number, and every parameter set of the
// base, in the binary form the base's file uses.
std::vector<uint8_t> ImageDeLaBase(TBaseXi* ABase) {
  TMemoryStream LFlux;
  IPtr<TBinaryFormatter> f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  for (TXiClientServeur_* t : ABase->Tables()) {
    const std::vector<uint32_t> LNumeros = t->GetNumerosArticles();
    f->EcrireLongWord(static_cast<uint32_t>(LNumeros.size()));
    for (uint32_t n : LNumeros) {
      f->EcrireLongWord(n);
      EcrireValeur(f.get(), t->Enregistrement(n), t->Description().TypeInfo);
    }
  }
  for (int32_t i = 0; i < ABase->NbParametresBase(); ++i)
    As<IFSTout>(ABase->GetParametresBaseFromIndex(i))->Serialiser(f.get(), TFSTout::Instance());
  return LFlux.Octets();
}

std::vector<uint8_t> Enregistrer(TBaseXi* ABase, const std::string& ANom) {
  const std::string LChemin = ::testing::TempDir() + ANom;
  const std::vector<uint8_t> o = ImageDeLaBase(ABase);
  std::ofstream(LChemin, std::ios::binary)
      .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
  std::ifstream LFichier(LChemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(LFichier), std::istreambuf_iterator<char>()};
}

// A year of 40 weeks from Monday J(0), weeks starting on Monday.
class AnneeEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    TCoursEssai::Refuses().clear();
    InscrireDouble<IServiceCours, TCoursEssai>(&E.Proxies, &*E.Base, &E.Journal);
    InscrireDouble<IServiceCoursBasNiveau, TCoursBasNiveauEssai>(&E.Proxies, &*E.Base, &E.Journal);
    InscrireDouble<IServiceDisponibilite, TDisponibilitesEssai>(&E.Proxies, &*E.Base, &E.Journal);
    InscrireDouble<IServiceAbsenceEleve, TAbsencesEleveEssai>(&E.Proxies, &*E.Base, &E.Journal);
    CreerServicesParametres(&E.Proxies, nullptr, &*E.Base);
    // The pupils' layer is above this one: each pupil is noted.
    DefinirRattachementEleveAnnee([](TBaseXiSco*, uint32_t, bool, TDateTime, TDateTime, TDateTime,
                                     TDateTime) { return std::vector<TypePartieAvecDates>(); });
    E.Base->ParametresGrille()->SetPremierJourSemaine(2);
    Y()->SetPremiereDate(J(0));
    Y()->SetDerniereDate(L0);
    Y()->SetAnneeScolaire(u"2025-2026");
    Y()->SetDomaineFrequence(int32_t(TypeFrequencePlace::H), S(1, 52));
    E.Base->GestionnaireInvocateurs()->GetInvocateurMultipleType<INotifieurCSAnnee>()->Abonner(
        IPtr<INotifieurCSAnnee>(Ecoute.get()));
    E.Base->GestionnaireInvocateurs()->GetInvocateurMultipleType<INotifieurCSCache>()->Abonner(
        IPtr<INotifieurCSCache>(Ecoute.get()));
  }
  void TearDown() override {
    TCoursEssai::Refuses().clear();
    DefinirRattachementEleveAnnee(nullptr);
  }

  TParametresAnnee* Y() { return E.Base->ParametresAnnee(); }
  IPtr<IServiceParametresAnnee> Service() { return E.Service<IServiceParametresAnnee>(); }
  std::vector<TypePartiesAvecDatesDEleve> Deplacer(TDateTime F, TDateTime L,
                                                   bool ASansNotification = false,
                                                   bool AForcer = false) {
    std::vector<TypePartiesAvecDatesDEleve> LEnErreur;
    Service()->AffecterPremiereDateEtDerniere(F, L, AForcer, false, false, ASansNotification,
                                              LEnErreur);
    return LEnErreur;
  }
  // The entries of the journal of base operations, as (operation, result).
  std::vector<std::pair<int, int>> EntreesJournal() {
    std::vector<std::pair<int, int>> r;
    TXiInformationBase* t = E.Base->XiInformationBase();
    for (uint32_t n : t->GetNumerosArticles())
      r.push_back({int(t->Article(n).Operation), int(t->Article(n).ResultatOperation)});
    return r;
  }
  uint32_t Cours(const TypeDomaine& APotentiel) {
    TypeCours c;
    E.Base->XiCours()->ValeursParDefaut(c);
    c.DomainePotentiel = c.DomaineCours = APotentiel;
    c.Etat = TypeEtatCours::Pose;
    c.Periode = TypeGenrePeriode::SemaineAB;
    const uint32_t n = E.Refs.Creer(E.Base->XiCours(), c);
    E.Base->XiCours()->LireExistant(n, c);
    c.NumeroCoursPere = n;
    E.Base->XiCours()->Modifier(n, c);
    return n;
  }
  uint32_t Absence(uint32_t ADebut, uint32_t AFin) {
    TypeAbsenceEleve a = AbsenceValideEssai(&*E.Base);
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    return E.Base->XiAbsenceEleve()->CreerArticle(a);
  }
  TypeAbsenceEleve Lue(uint32_t n) { return E.Base->XiAbsenceEleve()->Article(n); }
  uint32_t PlacesParJour() { return E.Base->ParametresGrille()->GetPlacesParJour(); }
  std::string Message(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const Exception& e) {
      return VersUtf8(e.Message());
    }
    return "(rien)";
  }

  TEcoleEssai E;
  TTransactionsEcoleEssai T{E};
  IPtr<TEcouteAnnee> Ecoute = Nouveau<TEcouteAnnee>();
  const TDateTime L0 = J(39 * 7 + 4);
};

TEST_F(AnneeEssai, LesDatesDeNotationGardentLeurOrdre) {
  Y()->SetDateNotationDebut(J(10));
  Y()->SetDateNotationFin(J(20));
  Service()->ModifierDateNotationDebut(J(30));
  EXPECT_EQ(Y()->GetDateNotationDebut().Valeur, J(20).Valeur);
  EXPECT_EQ(Y()->GetDateNotationFin().Valeur, J(30).Valeur);
  Service()->ModifierDateNotationFin(J(5));
  EXPECT_EQ(Y()->GetDateNotationDebut().Valeur, J(5).Valeur);
  EXPECT_EQ(Y()->GetDateNotationFin().Valeur, J(20).Valeur);
}

TEST_F(AnneeEssai, LePremierJourDeplaceRemetLesPeriodesOfficielles) {
  using enum TypePeriodeNotationOfficielle;
  Service()->ModifierPremiereEtDerniereDate(J(7), TDateTime(L0.Valeur + 7));
  const double F = J(7).Valeur, L = L0.Valeur + 7;
  const double Q = double(int64_t(L - F) / 4), S2 = double(int64_t(L - F) / 2);
  EXPECT_EQ(Y()->GetDateNotationDebut().Valeur, F);
  EXPECT_EQ(Y()->GetDateNotationFin().Valeur, L);
  EXPECT_EQ(Y()->GetDateFinPeriodeNotation(PremierTrimestre).Valeur, F + Q);
  EXPECT_EQ(Y()->GetDateFinPeriodeNotation(SecondTrimestre).Valeur, F + 2 * Q);
  EXPECT_EQ(Y()->GetDateFinPeriodeNotation(TroisiemeTrimestre).Valeur, L);
  EXPECT_EQ(Y()->GetDateFinPeriodeNotation(PremierSemestre).Valeur, F + S2);
  EXPECT_EQ(Ecoute->Dates, 1);
  // The same dates again announce nothing.
  Service()->ModifierPremiereEtDerniereDate(J(7), TDateTime(L0.Valeur + 7));
  EXPECT_EQ(Ecoute->Dates, 1);
}

TEST_F(AnneeEssai, UneAnneeInverseeOuTropLongueEstRefuseeSansRienEcrire) {
  const std::vector<uint8_t> LAvant = Enregistrer(&*E.Base, "annee-avant-refus");
  struct TCas {
    TDateTime F, L;
    const char* Message;
  } const LCas[] = {
      {J(10), J(9), "Date de début d'année postérieure à la date de fin d'année"},
      {J(0), J(52 * 7), "Plage de dates pour l'année scolaire trop grande"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Message);
    EXPECT_EQ(Message([&] { Service()->ModifierPremiereEtDerniereDate(c.F, c.L); }), c.Message);
    EXPECT_EQ(Enregistrer(&*E.Base, "annee-apres-refus"), LAvant);
  }
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Message);
    EXPECT_EQ(Message([&] { Deplacer(c.F, c.L); }), c.Message);
  }
  EXPECT_EQ(Y()->GetPremiereDate().Valeur, J(0).Valeur);
  EXPECT_EQ(Y()->GetDerniereDate().Valeur, L0.Valeur);
  // Each failed move leaves its failure entry, and nothing else.
  const std::pair<int, int> LEchec{int(IBO_ModificationAnneeScolaire), int(IBR_Echec)};
  EXPECT_EQ(EntreesJournal(), (std::vector<std::pair<int, int>>{LEchec, LEchec}));
  EXPECT_EQ(Ecoute->Dates, 0);
  EXPECT_EQ(Ecoute->Chamboulements, 0);
}

TEST_F(AnneeEssai, UneSemainePlusTardLesCoursSuivent) {
  const uint32_t c = Cours(S(5, 9));
  EXPECT_TRUE(Deplacer(J(7), TDateTime(L0.Valeur + 7), true).empty());
  EXPECT_EQ(Y()->GetPremiereDate().Valeur, J(7).Valeur);
  EXPECT_EQ(E.Base->XiCours()->Article(c).DomainePotentiel, S(4, 8));
  // Within one calendar year's change: the label stays.
  EXPECT_EQ(Y()->GetAnneeScolaire(), u"2025-2026");
  EXPECT_EQ(Ecoute->Dates, 1);
  EXPECT_EQ(Ecoute->Chamboulements, 1);
  EXPECT_EQ(EntreesJournal(),
            (std::vector<std::pair<int, int>>{{int(IBO_ModificationAnneeScolaire), int(IBR_Ok)}}));
  // Compaction and violations switched off for the move and given back.
  EXPECT_EQ(E.Journal.De("Cours.SuspendreCompactage").size(), 1u);
  EXPECT_EQ(E.Journal.De("Cours.ReprendreCompactage").size(), 1u);
  EXPECT_EQ(E.Journal.De("Disponibilite.MAJ"), std::vector<std::string>{"Disponibilite.MAJ 1"});
}

TEST_F(AnneeEssai, LesMemesDatesNeDeplacentRienMaisChamboulentLaBase) {
  const uint32_t c = Cours(S(5, 9));
  Deplacer(J(0), L0);
  EXPECT_EQ(E.Base->XiCours()->Article(c).DomainePotentiel, S(5, 9));
  EXPECT_EQ(Ecoute->Dates, 0);
  EXPECT_EQ(Ecoute->Chamboulements, 1);
  // Without the flag no success entry.
  EXPECT_TRUE(EntreesJournal().empty());
}

TEST_F(AnneeEssai, UnLibelleForceOuUneAnneeCivileNouvelle) {
  Deplacer(J(0), L0, false, true);
  EXPECT_EQ(Y()->GetAnneeScolaire(), u"2025-2026");
  Deplacer(J(130), TDateTime(J(130).Valeur + 150));
  EXPECT_EQ(Y()->GetAnneeScolaire(), u"2026");
}

TEST_F(AnneeEssai, UnEchecRendLaBaseOctetPourOctet) {
  Cours(S(5, 9));
  Cours(S(1, 1));
  const std::vector<uint8_t> LAvant = Enregistrer(&*E.Base, "annee-avant-echec");
  E.Journal.Echecs = {"Disponibilite.MAJ 1"};
  EXPECT_EQ(Message([&] { Deplacer(J(7), TDateTime(L0.Valeur + 7), true); }),
            "refusé par le double");
  std::vector<uint8_t> LApres = Enregistrer(&*E.Base, "annee-apres-echec");
  // The failure entry was written after the rollback; without it the base
  // is the one saved before.
  const std::pair<int, int> LEchec{int(IBO_ModificationAnneeScolaire), int(IBR_Echec)};
  EXPECT_EQ(EntreesJournal(), (std::vector<std::pair<int, int>>{LEchec}));
  E.Base->XiInformationBase()->Vider();
  LApres = Enregistrer(&*E.Base, "annee-apres-echec");
  EXPECT_EQ(LApres, LAvant);
  EXPECT_EQ(E.Journal.De("Cours.ReprendreCompactage").size(), 1u);
  EXPECT_EQ(Ecoute->Dates, 0);
  EXPECT_EQ(Ecoute->Chamboulements, 0);
  // The same move without the failure: the image sees it.
  E.Journal.Echecs.clear();
  Deplacer(J(7), TDateTime(L0.Valeur + 7));
  EXPECT_NE(Enregistrer(&*E.Base, "annee-apres-succes"), LAvant);
  EXPECT_EQ(Ecoute->Dates, 1);
}

TEST_F(AnneeEssai, LesAbsencesSuiventLePremierJour) {
  const uint32_t p = PlacesParJour(), w = 7 * p;
  const uint32_t LDedans = Absence(3 * w, 3 * w + 5);
  const uint32_t LOuverte = Absence(3 * w + 10, CPlaceFinAbsenceOuverte);
  const uint32_t LCoupee = Absence(w - 3, w + 2 * p);
  const uint32_t LAvant = Absence(2, 5);
  Deplacer(J(7), TDateTime(L0.Valeur + 7));
  EXPECT_EQ(Lue(LDedans).PlaceDebut, 2 * w);
  EXPECT_EQ(Lue(LDedans).PlaceFin, 2 * w + 5);
  EXPECT_EQ(Lue(LOuverte).PlaceDebut, 2 * w + 10);
  EXPECT_EQ(Lue(LOuverte).PlaceFin, CPlaceFinAbsenceOuverte);
  // Week 1 now starts on J(7): the year's first place is 0.
  EXPECT_EQ(Lue(LCoupee).PlaceDebut, 0u);
  EXPECT_EQ(Lue(LCoupee).PlaceFin, 2 * p);
  EXPECT_FALSE(E.Base->XiAbsenceEleve()->ArticleExiste(LAvant));
}

// A week earlier every place moves up a week: the first absence would
// take the second's start until the second has moved; the next round
// writes it.
TEST_F(AnneeEssai, UneAbsenceRefuseeEstReprisePuisEcrite) {
  const uint32_t w = 7 * PlacesParJour();
  const uint32_t a = Absence(10 * w, 10 * w + 3);
  const uint32_t b = Absence(11 * w, 11 * w + 3);
  Deplacer(J(-7), TDateTime(L0.Valeur - 7));
  EXPECT_EQ(Lue(a).PlaceDebut, 11 * w);
  EXPECT_EQ(Lue(b).PlaceDebut, 12 * w);
  EXPECT_EQ(E.Journal.De("AbsenceEleve.Modifier " + std::to_string(a)).size(), 2u);
}

// A refusal that no round gets past ends the rounds: the move fails and
// the base is as it was.
TEST_F(AnneeEssai, DesToursSansProgresEchouentEtRendentLaBase) {
  const uint32_t w = 7 * PlacesParJour();
  Cours(S(5, 9));
  const uint32_t a = Absence(10 * w, 10 * w + 3);
  Absence(12 * w, 12 * w + 3);
  const std::vector<uint8_t> LAvant = Enregistrer(&*E.Base, "annee-avant-tours");
  E.Journal.Echecs = {"AbsenceEleve.Modifier " + std::to_string(a)};
  EXPECT_EQ(Message([&] { Deplacer(J(7), TDateTime(L0.Valeur + 7), true); }),
            "refusé par le double");
  EXPECT_EQ(E.Journal.De("AbsenceEleve.Modifier " + std::to_string(a)).size(), 2u);
  const std::pair<int, int> LEchec{int(IBO_ModificationAnneeScolaire), int(IBR_Echec)};
  EXPECT_EQ(EntreesJournal(), (std::vector<std::pair<int, int>>{LEchec}));
  E.Base->XiInformationBase()->Vider();
  EXPECT_EQ(Enregistrer(&*E.Base, "annee-apres-tours"), LAvant);
  EXPECT_EQ(Ecoute->Dates + Ecoute->Chamboulements, 0);
}

TEST_F(AnneeEssai, CeQuiNeSuitPasEncoreRefuseLeDeplacement) {
  TypeDispense d;
  E.Base->XiDispense()->InitialiserArticle(&d);
  E.Refs.Creer(E.Base->XiDispense(), d);
  const std::string m = Message([&] { Deplacer(J(7), TDateTime(L0.Valeur + 7)); });
  EXPECT_NE(m.find("IServiceDispense"), std::string::npos) << m;
  EXPECT_EQ(Y()->GetPremiereDate().Valeur, J(0).Valeur);
  // A year that shares no day with the old one.
  E.Base->XiDispense()->Vider();
  const std::string LDisjointe = Message([&] { Deplacer(J(400), J(600)); });
  EXPECT_NE(LDisjointe.find("IServiceGestionChangementAnneeScolaire"), std::string::npos)
      << LDisjointe;
  EXPECT_EQ(Y()->GetPremiereDate().Valeur, J(0).Valeur);
}

TEST_F(AnneeEssai, LaPremiereDateSeule) {
  // Wednesday J(9): week 1 starts on Monday J(7).
  std::vector<TypePartiesAvecDatesDEleve> LEnErreur;
  IPtr<IResultat> r =
      Service()->AffecterPremiereDate(J(9), true, false, false, false, false, LEnErreur);
  EXPECT_FALSE(r);
  EXPECT_EQ(Y()->GetPremiereDate().Valeur, J(9).Valeur);
  EXPECT_EQ(Y()->GetDerniereDate().Valeur, J(7 + 363).Valeur);
  // Not asked and within the year: the last date stays.
  EXPECT_EQ(DerniereDateAvecPremiere(J(9), L0, L0, false, 2).Valeur, L0.Valeur);
  EXPECT_EQ(DerniereDateAvecPremiere(J(9), J(3), J(3), false, 2).Valeur, J(7 + 363).Valeur);
}

}  // namespace essai_parametres_annee
}  // namespace tessaron
