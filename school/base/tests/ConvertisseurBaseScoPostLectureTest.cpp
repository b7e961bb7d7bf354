// The post-read converters of the school base, against services of the
// tests' own that change the tables directly and journal each call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/ConvertisseurBaseScoPostLecture.h"
#include "school/base/ServicesInscrits.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/grading/ServiceSco_ExamenScolaire.h"
#include "school/interfaces/grading/ServiceSco_RelationExamenScolaireMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_SousItem.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/people/ServiceSco_Civilite.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_MetaMatiere.h"
#include "school/interfaces/structure/ServiceSco_Niveau.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {
namespace convertisseurs_sco_essai {

// What the services were asked, and the calls told to fail.
struct TJournal {
  std::vector<std::string> Appels;
  std::set<std::string> Echecs;
  // Keeps the call before it may throw, so a refused call is still seen by the tests. The services
  // that write do so after this, which leaves the table as it was when the call is refused.
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Echecs.contains(AAppel)) throw Exception(u"refusé");
  }
};

class TServiceEssai : public TObjetInterfacable {
 public:
  TS_CLASSE(TServiceEssai, TObjetInterfacable)
  TServiceEssai(TBaseXiSco* ABase, TJournal* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}

 protected:
  // Both pointers belong to the fixture and are not owned here; the services write to its tables
  // and add to its journal.
  TBaseXiSco* B;
  TJournal* J;
  static std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
};

class TServiceCiviliteEssai : public TServiceEssai, public TNonApplicable_IServiceCivilite {
 public:
  TS_CLASSE(TServiceCiviliteEssai, TServiceEssai)
  TS_INTERFACES(IServiceCivilite)
  using TServiceEssai::TServiceEssai;
  // The record really goes, so the test can check the table as well as the journal.
  void Supprimer(uint32_t n) override {
    J->Noter("Civilite.Supprimer " + N(n));
    B->XiCivilite()->Supprimer(n);
  }
};
class TServiceNiveauEssai : public TServiceEssai, public TNonApplicable_IServiceNiveau {
 public:
  TS_CLASSE(TServiceNiveauEssai, TServiceEssai)
  TS_INTERFACES(IServiceNiveau)
  using TServiceEssai::TServiceEssai;
  void Supprimer(uint32_t n) override {
    J->Noter("Niveau.Supprimer " + N(n));
    B->XiNiveau()->Supprimer(n);
  }
};
// Registered under two identifiers as one object. Its methods journal and answer but write
// nothing: an absence the converter closes stays open in the table, which lets one test run the
// converter twice on the same record.
class TServiceAbsenceEleveEssai : public TServiceEssai,
                                  public TNonApplicable_IServiceAbsenceEleve,
                                  public virtual ICalculDJBulletinAbsenceEleve {
 public:
  TS_CLASSE(TServiceAbsenceEleveEssai, TServiceEssai)
  TS_INTERFACES(IServiceAbsenceEleve, ICalculDJBulletinAbsenceEleve)
  using TServiceEssai::TServiceEssai;
  void ModifierPlaceFin(uint32_t n, uint32_t APlace) override {
    J->Noter("AbsenceEleve.ModifierPlaceFin " + N(n) + " " + N(APlace));
  }
  void ModifierDJBulletin(uint32_t n, int32_t ADJ, const TypeModeCalculDJBulletin& AMode) override {
    J->Noter("AbsenceEleve.ModifierDJBulletin " + N(n) + " " + std::to_string(ADJ) + " " +
             N(AMode));
  }
  void CalculerSurGrille(uint32_t n, int32_t& ADJ, TypeModeCalculDJBulletin& AMode) override {
    J->Noter("AbsenceEleve.CalculerSurGrille " + N(n));
    // The count depends on the absence number, so the value handed on to ModifierDJBulletin shows
    // that it came from this call and for that record.
    ADJ = 300 + static_cast<int32_t>(n);
    AMode = DJCalculee;
  }
};
class TServiceSousItemEssai : public TServiceEssai, public TNonApplicable_IServiceSousItem {
 public:
  TS_CLASSE(TServiceSousItemEssai, TServiceEssai)
  TS_INTERFACES(IServiceSousItem)
  using TServiceEssai::TServiceEssai;
  // Writes the record, since the test reads NumeroCompetence back from the table.
  void Modifier(uint32_t n, TypeSousItem& s) override {
    J->Noter("SousItem.Modifier " + N(n));
    B->XiSousItem()->Modifier(n, s);
  }
  void ModifierLibelle(uint32_t, const UString&) override {}
  void CreerSurModele(TypeSousItem&, uint32_t&) override {}
  void Supprimer(uint32_t) override {}
};
class TServiceEleveEssai : public TServiceEssai, public TNonApplicable_IServiceEleve {
 public:
  TS_CLASSE(TServiceEleveEssai, TServiceEssai)
  TS_INTERFACES(IServiceEleve)
  using TServiceEssai::TServiceEssai;
  // Journals the number of pupils and the exam, and changes no pupil. The empty methods below
  // leave no trace if they are called.
  IPtr<IResultat> ModifierExamenScolaireTableau(std::span<const uint32_t> AEleves, uint32_t AExamen,
                                                const TypeOptionOperationTableau&) override {
    J->Noter("Eleve.ModifierExamenScolaireTableau " + N(static_cast<uint32_t>(AEleves.size())) +
             " " + N(AExamen));
    return nullptr;
  }
  void ModifierSurModele(uint32_t, TypeEleve&, bool, bool, bool, bool, bool) override {}
  void Supprimer(uint32_t, bool) override {}
  void ModifierEmailAutorise(uint32_t, bool) override {}
  IPtr<IResultat> SupprimerTous(bool, bool, const TypeOptionOperationTableau&) override {
    return nullptr;
  }
};
class TServiceClasseEssai : public TServiceEssai, public TNonApplicable_IServiceClasse {
 public:
  TS_CLASSE(TServiceClasseEssai, TServiceEssai)
  TS_INTERFACES(IServiceClasse)
  using TServiceEssai::TServiceEssai;
  IPtr<IResultat> ModifierExamenScolaireTableau(
      std::span<const uint32_t> AClasses, uint32_t AExamen,
      const TypeOptionOperationTableau& AOption) override {
    J->Noter("Classe.ModifierExamenScolaireTableau " + N(static_cast<uint32_t>(AClasses.size())) +
             " " + N(AExamen) + " " + N(AOption));
    // Each record is copied, changed and written back through Modifier. The test can then read the
    // new exam from the classes themselves.
    for (uint32_t c : AClasses) {
      TypeClasse r = B->XiClasse()->Article(c);
      r.NumeroExamenScolaire = AExamen;
      B->XiClasse()->Modifier(c, r);
    }
    return nullptr;
  }
  void ModifierMaquetteReleve(uint32_t, uint32_t) override {}
  void ModifierDatePublierBrevet(uint32_t, TDateTime) override {}
  void Creer(const UString&, bool, uint32_t& ANumeroCree) override { ANumeroCree = 0; }
  void InitialiserNiveau(uint32_t, bool) override {}
};
class TServiceRelationExamenEssai
    : public TServiceEssai,
      public TNonApplicable_IServiceRelationExamenScolaireMetaMatiere {
 public:
  TS_CLASSE(TServiceRelationExamenEssai, TServiceEssai)
  TS_INTERFACES(IServiceRelationExamenScolaireMetaMatiere)
  using TServiceEssai::TServiceEssai;
  void Supprimer(uint32_t n) override {
    J->Noter("RelationExamen.Supprimer " + N(n));
    B->XiRelationExamenScolaireMetaMatiere()->Supprimer(n);
  }
};
class TServiceExamenEssai : public TServiceEssai, public TNonApplicable_IServiceExamenScolaire {
 public:
  TS_CLASSE(TServiceExamenEssai, TServiceEssai)
  TS_INTERFACES(IServiceExamenScolaire)
  using TServiceEssai::TServiceEssai;
  void Modifier(uint32_t n, TypeExamenScolaire& e) override {
    J->Noter("Examen.Modifier " + N(n));
    B->XiExamenScolaire()->Modifier(n, e);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("Examen.Supprimer " + N(n));
    B->XiExamenScolaire()->Supprimer(n);
  }
};
class TServiceMetaMatiereEssai : public TServiceEssai, public TNonApplicable_IServiceMetaMatiere {
 public:
  TS_CLASSE(TServiceMetaMatiereEssai, TServiceEssai)
  TS_INTERFACES(IServiceMetaMatiere)
  using TServiceEssai::TServiceEssai;
  // The forced flag becomes part of the line, so a call without it would not match what the test
  // expects.
  void Modifier(uint32_t n, TypeMetaMatiere& m, bool AForcer) override {
    J->Noter("MetaMatiere.Modifier " + N(n) + (AForcer ? " forcé" : ""));
    B->XiMetaMatiere()->Modifier(n, m);
  }
};
class TServiceConfigurationEssai : public TServiceEssai,
                                   public virtual TNonApplicable_IServiceParametresConfiguration {
 public:
  TS_CLASSE(TServiceConfigurationEssai, TServiceEssai)
  TS_INTERFACES(IServiceParametresConfiguration)
  using TServiceEssai::TServiceEssai;
  // Only the journal keeps the value; the setting in the base does not change.
  void ModifierMiseAJourBrevet(bool AValeur) override {
    J->Noter(std::string("Configuration.ModifierMiseAJourBrevet ") + (AValeur ? "1" : "0"));
  }
};

// Serves to place a service in the list under an identifier. The services are called directly, so
// Invoquer has nothing to do.
class TProxyConvertisseurEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyConvertisseurEssai, TProxyServiceInvocable)
  explicit TProxyConvertisseurEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// Writes the message, then each child in braces, recursively. A converter with one failed record
// reads "MiseAJourBrevet2014{... : refusé}".
std::string ArbreDe(IResultat* AResultat) {
  std::string s = VersUtf8(AResultat->GetMessage());
  for (const auto& r : AResultat->GetResultats()) s += "{" + ArbreDe(r.get()) + "}";
  return s;
}
// A null error, the sign that nothing failed, becomes the empty string.
std::string Arbre(const IPtr<IErreur>& e) {
  return e ? ArbreDe(e.get()) : std::string();
}

// Each test gets its own base, list of proxies and journal. The constructor registers the services
// and then connects the list to the base; a test may still replace a proxy or detach the whole
// list afterwards.
class ConvertisseursSco : public ::testing::Test {
 protected:
  ConvertisseursSco() {
    Inscrire<IServiceCivilite, TServiceCiviliteEssai>();
    Inscrire<IServiceNiveau, TServiceNiveauEssai>();
    Inscrire<IServiceSousItem, TServiceSousItemEssai>();
    Inscrire<IServiceEleve, TServiceEleveEssai>();
    Inscrire<IServiceClasse, TServiceClasseEssai>();
    Inscrire<IServiceRelationExamenScolaireMetaMatiere, TServiceRelationExamenEssai>();
    Inscrire<IServiceExamenScolaire, TServiceExamenEssai>();
    Inscrire<IServiceMetaMatiere, TServiceMetaMatiereEssai>();
    Inscrire<IServiceParametresConfiguration, TServiceConfigurationEssai>();
    // The converter needs both the absence service and the calculator; one instance under the two
    // identifiers gives both.
    auto a = Nouveau<TServiceAbsenceEleveEssai>(&*Base, &Journal);
    InscrireObjet(IServiceAbsenceEleve::IID, IPtr<IInterface>(a));
    InscrireObjet(ICalculDJBulletinAbsenceEleve::IID, IPtr<IInterface>(a));
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
  }
  // Proxies is destroyed before Base, being declared after it, so the base must let go of the list
  // first.
  ~ConvertisseursSco() override { TSetupBaseXi::SetListeProxies(&*Base, nullptr); }

  template <class I, class S>
  void Inscrire() {
    InscrireObjet(I::IID, IPtr<IInterface>(Nouveau<S>(&*Base, &Journal)));
  }
  void InscrireObjet(const TGUID& AGuid, const IPtr<IInterface>& AService) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyConvertisseurEssai>(AGuid);
    p->SetService(AService);
    Proxies.AjouterProxy(p);
  }

  // Runs one converter; its out error as a tree.
  std::string Executer(TConvertisseurBaseScoPostLecture& c) {
    // Starts with an error already present: an empty result then shows that the converter reset
    // it.
    IPtr<IErreur> e = Nouveau<TErreur>(u"précédente");
    c.Convertir(e);
    return Arbre(e);
  }
  template <class X>
  static std::vector<uint32_t> Numeros(X* AXi) {
    std::vector<uint32_t> r;
    // Ranks run from 1 to NbArticles inclusive, and each is turned into a record number. The
    // numbers themselves may have gaps after deletions.
    for (int32_t i = 1; i <= AXi->NbArticles(); ++i) r.push_back(AXi->NumeroDeRang(i));
    return r;
  }

  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TJournal Journal;
};

// --- Registration.

TEST(InscriptionConvertisseursSco, SelonProduitEtVersion) {
  // Noms must follow the order S, A, I, B13, B14 in which the test probes the dictionary, because
  // the two lists are compared element by element.
  struct TCas {
    TypeProduitCorvalis Produit;
    TypeVersion Version;
    std::vector<UString> Noms;
  };
  const UString S = u"SuppressionArticlesVidesObsoletes",
                A = u"ConvertisseurGestionAbsenceEleveOuverte",
                I = u"SousItemB2ISelonConsignesNov2010", B13 = u"MiseAJourBrevet2013",
                B14 = u"MiseAJourBrevet2014";
  const TCas LCas[] = {
      {PCV_MALVERO, {12, 0, 0, 10}, {S, A, I, B13, B14}},
      {PCV_MALVERO, {12, 0, 0, 11}, {S, A, B13, B14}},
      {PCV_KIV, {12, 0, 0, 10}, {S, A, B13, B14}},
      {PCV_KIV, {23, 9}, {S, A, B13, B14}},
      {PCV_KIV, {24}, {S, A, B14}},
      {PCV_KIV, {24, 0, 5, 13}, {S, A, B14}},
      {PCV_KIV, {24, 0, 5, 14}, {S, A}},
  };
  TBaseScoEssai LBase;
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Version.EnChaine()));
    // A new dictionary for each case, so that names registered for the previous version cannot
    // remain.
    TDictionnaireConvertisseurs d;
    InscrireConvertisseursPostLectureSco(d, &*LBase, c.Produit, c.Version);
    std::vector<UString> LNoms;
    for (const UString& n : {S, A, I, B13, B14})
      if (d.ContainsKey(n)) LNoms.push_back(n);
    EXPECT_EQ(LNoms, c.Noms);
  }
}

// --- "SuppressionArticlesVidesObsoletes".

TEST_F(ConvertisseursSco, ArticlesVidesSupprimesDesFichiersVieScolaireAvant16) {
  TypeCivilite c;
  Base->XiCivilite()->ValeursParDefaut(c);
  // The empty name is what makes the record one to delete; the other fields keep their default
  // values.
  c.Nom = u"";
  const uint32_t LCivilite = Base->XiCivilite()->CreerArticle(c);
  TypeNiveau v;
  Base->XiNiveau()->ValeursParDefaut(v);
  v.Libelle = u"";
  const uint32_t LNiveau = Base->XiNiveau()->CreerArticle(v);
  struct TCas {
    TypeProduitCorvalis Produit;
    TypeVersion Version;
    bool Supprimes;
  };
  // The cases share the two records, so the one that deletes them has to come last. The first two
  // each miss one condition: the product, then the version.
  const TCas LCas[] = {
      {PCV_KIV, {15, 9}, false}, {PCV_MALVERO, {16}, false}, {PCV_MALVERO, {15, 9}, true}};
  for (const TCas& k : LCas) {
    SCOPED_TRACE(VersUtf8(k.Version.EnChaine()) + " " + std::to_string(k.Produit));
    auto cv =
        Nouveau<TConvertisseurSuppressionArticlesVidesObsoletes>(k.Produit, &*Base, k.Version);
    EXPECT_EQ(Executer(*cv), "");
    EXPECT_EQ(Base->XiCivilite()->ArticleExiste(LCivilite), !k.Supprimes);
    EXPECT_EQ(Base->XiNiveau()->ArticleExiste(LNiveau), !k.Supprimes);
  }
}

// --- "ConvertisseurGestionAbsenceEleveOuverte".

TEST_F(ConvertisseursSco, AbsencesOuvertesFermeesOuRecomptees) {
  const double LDerniere = Base->ParametresAnnee()->GetDerniereDate();
  TypeAbsenceEleve a = AbsenceValideEssai(&*Base);
  // The largest 32-bit value stands for an absence with no end yet.
  a.PlaceFin = 4294967295u;
  const uint32_t LOuverte = Base->XiAbsenceEleve()->CreerArticle(a);
  // A second absence with a real end, from 1 to 12. It must appear in neither journal, as both
  // expected lists name only the open one.
  a.PlaceFin = 12;
  a.PlaceDebut = 1;
  Base->XiAbsenceEleve()->CreerArticle(a);
  {
    SCOPED_TRACE("after the last date: closed at the last slot of the day before");
    // Places of a day count from 0, so the last one is LPlaces - 1. Its end hour, added to the day
    // before the last date, gives the moment whose absolute place is expected.
    const uint32_t LPlaces = Base->ParametresGrille()->GetPlacesParJour();
    const double LFinJour = Base->XiLibelleHoraire()->GetHeure(H_Fin, LPlaces - 1);
    const int32_t LPlace =
        Base->RequetesPlaces()->PlaceAbsolueDeDateHeure(TDateTime(LDerniere - 1 + LFinJour));
    // Guards the case itself: if both moments fell on the same place, the check could not tell the
    // day before from the last date.
    ASSERT_LT(LPlace, Base->RequetesPlaces()->PlaceAbsolueDeDateHeure(TDateTime(LDerniere)));
    // The clock is passed in as a function, here noon on the last date. Half a day past the date's
    // own value is enough to count as after it.
    auto c = Nouveau<TConvertisseurGestionAbsenceEleveOuverte>(
        &*Base, [&] { return TDateTime(LDerniere + 0.5); });
    EXPECT_EQ(Executer(*c), "");
    EXPECT_EQ(Journal.Appels,
              std::vector<std::string>{"AbsenceEleve.ModifierPlaceFin " + std::to_string(LOuverte) +
                                       " " + std::to_string(LPlace)});
  }
  // The first run only journaled the closing, so the absence is still open and the second run
  // starts from the same table.
  Journal.Appels.clear();
  {
    SCOPED_TRACE("on the last date: recounted");
    // The clock is exactly the last date, which does not count as after it. The absence is then
    // recounted instead of closed.
    auto c = Nouveau<TConvertisseurGestionAbsenceEleveOuverte>(
        &*Base, [&] { return TDateTime(LDerniere); });
    EXPECT_EQ(Executer(*c), "");
    const std::string n = std::to_string(LOuverte);
    // The count and mode from the calculator must be handed on unchanged, in that order of calls.
    // The final 1 is DJCalculee as the service prints it.
    EXPECT_EQ(Journal.Appels,
              (std::vector<std::string>{"AbsenceEleve.CalculerSurGrille " + n,
                                        "AbsenceEleve.ModifierDJBulletin " + n + " " +
                                            std::to_string(300 + LOuverte) + " 1"}));
  }
}

TEST_F(ConvertisseursSco, AbsenceOuverteRecompteeParLeCalculDeLaBase) {
  // The base's own calculator in place of the test's.
  const auto LServices = ServicesInscrits();
  // The calculator is looked up by name in the list of registered services; the factory then puts
  // it in Proxies under the identifier the test's own service had.
  const auto LCalcul = std::find_if(
      LServices.begin(), LServices.end(),
      [](const TServiceInscrit* s) { return s->Nom == u"TCalculDJBulletinAbsenceEleve"; });
  // Stops the test before the iterator is dereferenced if the name is not registered.
  ASSERT_NE(LCalcul, LServices.end());
  (*LCalcul)->Fabrique(&Proxies, nullptr, &*Base);
  // The first day of the year whose two half-days are worked, to 23h59.
  TRequetesPlaces* LPlaces = Base->RequetesPlaces();
  double LJour = Base->ParametresAnnee()->GetPremiereDate();
  // Moves on a day at a time and relies on the year having a day with both halves worked. A
  // holiday or a free afternoon would lower the expected counts.
  while (!LPlaces->EstDemiJourneeTravaillee(TypeDemiJournee::Matin, true, LJour) ||
         !LPlaces->EstDemiJourneeTravaillee(TypeDemiJournee::ApresMidi, true, LJour))
    LJour += 1;
  const uint32_t ppj = Base->ParametresGrille()->GetPlacesParJour();
  // Splits the day into two halves of equal size, so that one place is worth 100 / (ppj / 2)
  // hundredths in either half.
  Base->ParametresGrille()->SetPlaceDemiJourneeAbsence(ppj / 2);
  // This clock is the one the base's calculator reads for the end of an open absence, apart from
  // the one given to the converter. 0.9999 of a day is past 23:59, so the whole afternoon has gone
  // by.
  TSourceHeureCouranteModele LHeure([&] { return TDateTime(LJour + 0.9999); });
  TypeAbsenceEleve a = AbsenceValideEssai(&*Base);
  // With 20 places a day this is the day's first place + 9, the last one of the morning.
  a.PlaceDebut = static_cast<uint32_t>(LPlaces->PremierePlaceAbsolueDeDate(LJour)) + ppj / 2 - 1;
  a.PlaceFin = 4294967295u;
  const std::string n = std::to_string(Base->XiAbsenceEleve()->CreerArticle(a));
  // Raw, each half-day touched counts whole: 2 x 100 = 200, mode 0. Otherwise the morning counts
  // by its share: with 20 places, 100 / 10 + 100 = 110, mode 1. Nearbyint rounds to the nearest
  // whole hundredth when the share does not come out even.
  struct TCas {
    bool Brut;
    std::string Attendu;
  } const LCas[] = {
      // The morning's last place and the whole afternoon.
      {true, "200 0"},
      {false,
       std::to_string(static_cast<int32_t>(std::nearbyint(100.0 / (ppj / 2) + 100))) + " 1"}};
  for (const TCas& c : LCas) {
    Base->ParametresAbsenceEleve()->SetDemiJourneeBruteBulletin(c.Brut);
    Journal.Appels.clear();
    // The converter's own clock is on the last date, so it recounts. Only the change is expected
    // in the journal, since the base's calculator does not write there.
    auto k = Nouveau<TConvertisseurGestionAbsenceEleveOuverte>(
        &*Base, [&] { return TDateTime(Base->ParametresAnnee()->GetDerniereDate()); });
    EXPECT_EQ(Executer(*k), "");
    EXPECT_EQ(Journal.Appels,
              std::vector<std::string>{"AbsenceEleve.ModifierDJBulletin " + n + " " + c.Attendu});
  }
}

TEST_F(ConvertisseursSco, CalculDesDemiJourneesNonRecense) {
  // Takes out the calculator alone; the absence service stays registered and could still be
  // called.
  Proxies.SetProxy(ICalculDJBulletinAbsenceEleve::IID, nullptr);
  TypeAbsenceEleve a = AbsenceValideEssai(&*Base);
  a.PlaceFin = 4294967295u;
  const uint32_t LOuverte = Base->XiAbsenceEleve()->CreerArticle(a);
  // A clock at zero lies well before the last date, so the converter takes the recount path, the
  // one that needs the calculator.
  auto c = Nouveau<TConvertisseurGestionAbsenceEleveOuverte>(&*Base, [] { return TDateTime(0); });
  // The failure is reported under the converter's name, with the table, the record number and the
  // identifier of the service that was not found.
  EXPECT_EQ(Executer(*c), "ConvertisseurGestionAbsenceEleveOuverte{TXiAbsenceEleve " +
                              std::to_string(LOuverte) + " : Service non recensé " +
                              VersUtf8(ICalculDJBulletinAbsenceEleve::IID.VersTexte()) + "}");
  // Without a count there is nothing to store, so the absence must not be modified.
  EXPECT_TRUE(Journal.Appels.empty());
}

// --- "SousItemB2ISelonConsignesNov2010".

TEST_F(ConvertisseursSco, SousItemsRattachesASesCompetences) {
  // The items of one element, each sub-item and item at a rank of its own.
  TypePilierDeCompetence LPilier;
  LPilier.Code = u"INFCOM";
  TypePalier LPalier;
  LPalier.Code = LPalier.Libelle = u"P3";
  TypeElementPilierDeCompetence e;
  // The pillar and the level have to exist first, as the element keeps their record numbers.
  e.NumeroPilierDeCompetence = Base->XiPilierDeCompetence()->CreerArticle(LPilier);
  e.NumeroPalier = Base->XiPalier()->CreerArticle(LPalier);
  const uint32_t LElement = Base->XiElementPilierDeCompetence()->CreerArticle(e);
  // Shared by both lambdas and raised before use, so ranks go 1, 2, 3 across sub-items and items
  // without a repeat.
  int32_t LOrdre = 0;
  // Code, label and identifier get the same text, so the sub-item can be recognised by its code,
  // such as "C1.4".
  auto SousItem = [&](const char16_t* ACode) {
    TypeSousItem s;
    Base->XiSousItem()->ValeursParDefaut(s);
    s.Code = s.Libelle = ACode;
    s.IdSousItem = ACode;
    s.Ordre = ++LOrdre;
    return Base->XiSousItem()->CreerArticle(s);
  };
  auto Competence = [&](const char16_t* AId) {
    TypeCompetence c;
    Base->XiCompetence()->ValeursParDefaut(c);
    c.IdCompetence = AId;
    // All items hang from the one element created above, which ties them to the pillar and the
    // level.
    c.NumeroElementPilierDeCompetence = LElement;
    c.Ordre = ++LOrdre;
    return Base->XiCompetence()->CreerArticle(c);
  };
  // Sub-item code on the left, identifier of the item it must be attached to on the right. The
  // numbers do not run in step: "C4.2" goes with "IC12" but "C4.5" with "IC14".
  const std::pair<const char16_t*, const char16_t*> LPaires[] = {
      {u"C1.4", u"IC1"}, {u"C4.2", u"IC12"}, {u"C4.5", u"IC14"}, {u"C5.1", u"IC17"}};
  std::vector<std::pair<uint32_t, uint32_t>> LAttendus;
  for (const auto& [s, c] : LPaires) {
    const uint32_t LSousItem = SousItem(s);
    LAttendus.emplace_back(LSousItem, Competence(c));
  }
  // A sub-item and an item outside the pairs. The sub-item must keep 0, which shows that the
  // converter does not settle for whichever item exists.
  const uint32_t LSansCompetence = SousItem(u"C1.6");
  Competence(u"IC2");
  auto c = Nouveau<TConvertisseurSousItemB2ISelonConsignesNov2010>(&*Base);
  EXPECT_EQ(Executer(*c), "");
  for (const auto& [s, k] : LAttendus)
    EXPECT_EQ(Base->XiSousItem()->Article(s).NumeroCompetence, k);
  EXPECT_EQ(Base->XiSousItem()->Article(LSansCompetence).NumeroCompetence, 0u);
  // One call for each pair: the sub-item left without an item is not even rewritten.
  EXPECT_EQ(Journal.Appels.size(), 4u);
}

// --- "MiseAJourBrevet2013" and "MiseAJourBrevet2014".

class ConvertisseursBrevet : public ConvertisseursSco {
 protected:
  ConvertisseursBrevet() {
    auto& x = *Base->XiExamenScolaire();
    // A series is created only if the base has none of that origin, so GetNumeroStd finds a record
    // for each of the four.
    for (auto o : {OCES_Pre_SerieGenerale, OCES_Pre_SerieGeneraleOptionFacultative,
                   OCES_Pre_SerieProfessionnelle, OCES_Pre_SerieProfessionnelleOptionAgricole})
      if (!x.GetNumeroStd(o)) {
        TypeExamenScolaire e;
        x.ValeursParDefaut(e);
        e.OrigineCreation = o;
        // One character taken from the origin makes the abbreviations differ. It also differs from
        // the texts expected later, so a series left unchanged would be noticed.
        e.Abreviation = UString(1, static_cast<char16_t>(u'0' + o));  // a series per pair of texts
        x.CreerArticle(e);
      }
    TypeExamenScolaire e;
    x.ValeursParDefaut(e);
    e.LibelleCourt = u"examen maison";
    e.LibelleLong = u"examen maison";
    ExamenUtilisateur = x.CreerArticle(e);
    // The first class must be moved to another exam before its own can be deleted; the second,
    // with 0, must be left alone.
    ClasseExamenUtilisateur = Classe(u"3A", ExamenUtilisateur);
    ClasseSansExamen = Classe(u"3B", 0);
  }
  // A class whose required references name records created for it.
  uint32_t Classe(const char16_t* ANom, uint32_t AExamen) {
    TypeContraintesClasse k;
    Base->XiContraintesClasse()->ValeursParDefaut(k);
    // The establishment, header and report layout are created at the first call and shared by
    // later classes. Zero means not yet created.
    if (!Etablissement) {
      TypeEtablissement t;
      Base->XiEtablissement()->ValeursParDefaut(t);
      TypeEntete n;
      Base->XiEntete()->ValeursParDefaut(n);
      TypeEtablissementBase b;
      Base->XiEtablissementBase()->ValeursParDefaut(b);
      // Order matters here: the base record needs the numbers of the establishment and the header,
      // and the layout needs the header's number again.
      b.NumeroEtablissement = Base->XiEtablissement()->CreerArticle(t);
      b.NumeroEnteteParDefaut = Base->XiEntete()->CreerArticle(n);
      Etablissement = Base->XiEtablissementBase()->CreerArticle(b);
      TypeMaquetteReleve m;
      Base->XiMaquetteReleve()->ValeursParDefaut(m);
      m.Libelle = u"Relevé";
      m.NumeroEntete = b.NumeroEnteteParDefaut;
      Maquette = Base->XiMaquetteReleve()->CreerArticle(m);
    }
    TypeClasse c;
    Base->XiClasse()->ValeursParDefaut(c);
    // Each class has a constraints record of its own, unlike the shared establishment and layout.
    c.NumeroContraintes = Base->XiContraintesClasse()->CreerArticle(k);
    c.NumeroEtablissementBase = Etablissement;
    c.NumeroMaquetteReleve = Maquette;
    c.Nom = ANom;
    c.NumeroExamenScolaire = AExamen;
    return Base->XiClasse()->CreerArticle(c);
  }
  uint32_t MetaMatiere(TypeOrigineCreationMetaMatiere AOrigine, const char16_t* ALibelle,
                       const char16_t* ALibelleLong) {
    TypeMetaMatiere m;
    Base->XiMetaMatiere()->ValeursParDefaut(m);
    m.OrigineCreation = AOrigine;
    m.Libelle = ALibelle;
    m.LibelleLong = ALibelleLong;
    return Base->XiMetaMatiere()->CreerArticle(m);
  }
  // Links a meta-subject to a predefined series, found by its origin. The constructor has made
  // sure that the series exists.
  uint32_t Relation(uint32_t AMeta,
                    TypeOrigineCreationExamenScolaire ASerie = OCES_Pre_SerieGenerale) {
    TypeRelationExamenScolaireMetaMatiere r;
    Base->XiRelationExamenScolaireMetaMatiere()->ValeursParDefaut(r);
    r.NumeroMetaMatiere = AMeta;
    r.NumeroExamenScolaire = Base->XiExamenScolaire()->GetNumeroStd(ASerie);
    return Base->XiRelationExamenScolaireMetaMatiere()->CreerArticle(r);
  }
  uint32_t ExamenUtilisateur = 0, ClasseExamenUtilisateur = 0, ClasseSansExamen = 0;
  // Zeroed before the constructor's body runs, which is what Classe relies on at its first call.
  uint32_t Etablissement = 0, Maquette = 0;
};

TEST_F(ConvertisseursBrevet, Brevet2013) {
  auto& x = *Base->XiExamenScolaire();
  auto& m = *Base->XiMetaMatiere();
  // LV1 already has its label; EPS has neither; the civic education's
  // label is held by a user's meta-subject; SVT is not one of the twenty.
  const uint32_t LLV1 = MetaMatiere(OCMM_Pre_LV1, u"LV1", u"ANGLAIS");
  const uint32_t LEPS = MetaMatiere(OCMM_Pre_EPS, u"EDUC. PHYS.", u"SPORT");
  const uint32_t LCivique = MetaMatiere(OCMM_Pre_EducationCivique, u"ED. CIV.", u"CIVISME");
  // Takes the label that the predefined meta-subject would receive. The converter must then keep
  // "ED. CIV." there and change the long label alone.
  MetaMatiere(OCMM_Utilisateur, u"ÉDUCATION CIVIQUE", u"");
  const uint32_t LSVT = MetaMatiere(OCMM_Pre_SVT, u"S.V.T.", u"SCIENCES");
  Relation(LLV1);
  auto c = Nouveau<TConvertisseurMiseAJourBrevet2013>(&*Base);
  // An empty report means that each step went through, the class being moved and the user's exam
  // deleted.
  EXPECT_EQ(Executer(*c), "");
  // No user's exam is left; the class that had one has the general series.
  for (uint32_t n : Numeros(&x)) EXPECT_NE(x.Article(n).OrigineCreation, OCES_Utilisateur);
  EXPECT_FALSE(x.ArticleExiste(ExamenUtilisateur));
  const uint32_t LGenerale = x.GetNumeroStd(OCES_Pre_SerieGenerale);
  // Class "3A" has gone from the deleted exam to the general series, while "3B" still has 0:
  // having no exam is not replaced by a default.
  EXPECT_EQ(Base->XiClasse()->Article(ClasseExamenUtilisateur).NumeroExamenScolaire, LGenerale);
  EXPECT_EQ(Base->XiClasse()->Article(ClasseSansExamen).NumeroExamenScolaire, 0u);
  // The texts of the four series.
  struct TTextes {
    TypeOrigineCreationExamenScolaire Origine;
    UString Abreviation, Libelle, Option;
  };
  // The same text is expected as short and long label. The first two series share the abbreviation
  // "G" and differ by their label and option.
  const TTextes LTextes[] = {
      {OCES_Pre_SerieGenerale, u"G", u"générale", u""},
      {OCES_Pre_SerieGeneraleOptionFacultative, u"G", u"générale option facultative",
       u"Option facultative"},
      {OCES_Pre_SerieProfessionnelle, u"SP", u"professionnelle sans option", u""},
      {OCES_Pre_SerieProfessionnelleOptionAgricole, u"SPA", u"professionnelle, option agricole",
       u"Option agricole"},
  };
  for (const TTextes& t : LTextes) {
    const TypeExamenScolaire& e = x.Article(x.GetNumeroStd(t.Origine));
    EXPECT_EQ(e.Abreviation, t.Abreviation);
    EXPECT_EQ(e.LibelleCourt, t.Libelle);
    EXPECT_EQ(e.LibelleLong, t.Libelle);
    EXPECT_EQ(e.LibelleOption, t.Option);
  }
  // Meta-subjects.
  struct TLibelles {
    uint32_t Numero;
    UString Libelle, LibelleLong;
  };
  const TLibelles LLibelles[] = {
      {LLV1, u"LV1", u"PREMIÈRE LANGUE VIVANTE"},
      {LEPS, u"EPS", u"ÉDUCATION PHYSIQUE ET SPORTIVE"},
      {LCivique, u"ED. CIV.", u"ÉDUCATION CIVIQUE"},
      {LSVT, u"S.V.T.", u"SCIENCES"},
  };
  for (const TLibelles& l : LLibelles) {
    EXPECT_EQ(m.Article(l.Numero).Libelle, l.Libelle);
    EXPECT_EQ(m.Article(l.Numero).LibelleLong, l.LibelleLong);
  }
  std::vector<std::string> LMetas;
  for (const auto& a : Journal.Appels)
    if (a.starts_with("MetaMatiere.")) LMetas.push_back(a);
  // Three calls in this order, each forced. Neither the user's meta-subject nor LSVT may appear,
  // even though their records were there to be changed.
  EXPECT_EQ(LMetas, (std::vector<std::string>{
                        "MetaMatiere.Modifier " + std::to_string(LLV1) + " forcé",
                        "MetaMatiere.Modifier " + std::to_string(LEPS) + " forcé",
                        "MetaMatiere.Modifier " + std::to_string(LCivique) + " forcé"}));
  // The setting is switched off by the last call of the run, after the records have been dealt
  // with.
  EXPECT_EQ(Journal.Appels.back(), "Configuration.ModifierMiseAJourBrevet 0");
  // One class in the array, as only "3A" had the user's exam. The option must be the one that
  // continues after an error.
  EXPECT_NE(std::ranges::find(Journal.Appels, "Classe.ModifierExamenScolaireTableau 1 " +
                                                  std::to_string(LGenerale) + " " +
                                                  std::to_string(OOT_ContinuerSiErreur)),
            Journal.Appels.end());
}

TEST_F(ConvertisseursBrevet, Brevet2014EtEchecDUnAppel) {
  // Two relations lead to this meta-subject, in two series, and both are to be deleted; the third
  // relation leads to another one and must stay.
  const uint32_t LVieScolaire = MetaMatiere(OCMM_Pre_VieScolaire, u"VIE SCOLAIRE", u"");
  const uint32_t LRefusee = Relation(LVieScolaire);
  const uint32_t LSupprimee = Relation(LVieScolaire, OCES_Pre_SerieGeneraleOptionFacultative);
  const uint32_t LGardee = Relation(MetaMatiere(OCMM_Pre_LV1, u"LV1", u""));
  // The failing line is added after the records exist, since it contains the number the relation
  // was given.
  Journal.Echecs.insert("RelationExamen.Supprimer " + std::to_string(LRefusee));
  auto c = Nouveau<TConvertisseurMiseAJourBrevet2014>(&*Base);
  // One child in the report for the refused record and none for the other, whose deletion went
  // ahead all the same. A single failure does not stop the converter.
  EXPECT_EQ(Executer(*c), "MiseAJourBrevet2014{TXiRelationExamenScolaireMetaMatiere " +
                              std::to_string(LRefusee) + " : refusé}");
  auto* r = Base->XiRelationExamenScolaireMetaMatiere();
  EXPECT_TRUE(r->ArticleExiste(LRefusee));
  EXPECT_FALSE(r->ArticleExiste(LSupprimee));
  EXPECT_TRUE(r->ArticleExiste(LGardee));
}

}  // namespace convertisseurs_sco_essai
}  // namespace tessaron

namespace tessaron {
namespace convertisseurs_sco_essai {

TEST_F(ConvertisseursBrevet, Brevet2013AvantBrevet2014SansServices) {
  // Without services every call fails: the dictionary's report shows which
  // converters ran, in their order.
  Relation(MetaMatiere(OCMM_Pre_VieScolaire, u"VIE SCOLAIRE", u""));
  // Done after the records are created, which goes through the tables and not the services. The
  // fixture's destructor detaches the list again without effect.
  TSetupBaseXi::SetListeProxies(&*Base, nullptr);
  struct TCas {
    TypeVersion Version;
    std::vector<std::string> Convertisseurs;
  };
  const TCas LCas[] = {{{23, 9}, {"MiseAJourBrevet2013", "MiseAJourBrevet2014"}},
                       {{24, 0, 5, 13}, {"MiseAJourBrevet2014"}}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Version.EnChaine()));
    TDictionnaireConvertisseurs d;
    InscrireConvertisseursPostLectureSco(d, &*Base, PCV_KIV, c.Version);
    // Null at the start, so the assertion after the run proves that the dictionary itself created
    // the report.
    IPtr<IErreur> e;
    d.TraiterPostLecture(e);
    ASSERT_TRUE(e);
    std::vector<std::string> LNoms;
    // Only the first level is read, where each message is a converter's name; the failed calls
    // below it are left aside. Comparing the lists checks the order as well as the presence.
    for (const auto& r : e->GetResultats()) LNoms.push_back(VersUtf8(r->GetMessage()));
    EXPECT_EQ(LNoms, c.Convertisseurs);
  }
}

}  // namespace convertisseurs_sco_essai
}  // namespace tessaron
