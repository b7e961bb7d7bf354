// The alternations service: the origins a client may create, the four
// modifiers on the predefined alternations by caller, and the deletion that
// moves courses, resource relations and precision entries to the empty
// alternation and deletes the calendar-period relations, through recording
// services; the weekly-calendar clean-up; the array deletion by option.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/courses/tests/BaseCoursLocalEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_Alternance.h"
#include "school/interfaces/structure/ServiceSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace essai_alternance {
namespace {

// The course facade: moves the courses to the alternation, or refuses them
// all on demand.
class TFacadeEssai : public TServiceCoursEssai, public TNonApplicable_IServiceCours {
 public:
  // Stands in for the course facade when an alternation is deleted. It really writes the rows, so
  // that the tests can check the tables as well as the calls.
  TS_CLASSE(TFacadeEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceCours)
  using TServiceCoursEssai::TServiceCoursEssai;
  TypeRefusMultiple ModifierAlternance(std::span<const uint32_t> AListeCours,
                                       const TypeDomaineHebdomadaire& ADomaine,
                                       uint32_t AAlternance) override {
    // Noted before the refusal is decided, so a refused call appears in the journal too.
    J->Noter("Cours.ModifierAlternance " + NumerosEssai(AListeCours) + " " +
             VersUtf8(TypeDomaine(ADomaine).ToString()) + " " + std::to_string(AAlternance));
    // The refusal is a returned value, not an exception. The alternations service has to look at
    // it and raise by itself, or the deletion would go on with courses still attached.
    if (Refuser) return {TypeRefusUnCode{CODE_REFUS_COURS_VERROUILLE, {0}}};
    // Reads the whole row, changes only its alternation and writes it back, so the other fields
    // are kept.
    for (uint32_t c : AListeCours) {
      TypeCours r;
      B->XiCours()->LireExistant(c, r);
      r.NumeroAlternance = AAlternance;
      B->XiCours()->Modifier(c, r);
    }
    return {};
  }
  // When true, every course is refused at once; a test that loops over cases has to set it back to
  // false.
  bool Refuser = false;

 protected:
  // Declaring the proxy under the interface's identifier is what lets the alternations service
  // find this object through the shared list. The three services below do the same.
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceCours::IID, nullptr));
  }
};

// Stands in for the direct resource service, which is called once per relation rather than with an
// array.
class TRessourcesEssai : public TServiceCoursEssai,
                         public TNonApplicable_IServiceRessourceCoursDirect {
 public:
  TS_CLASSE(TRessourcesEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceRessourceCoursDirect)
  using TServiceCoursEssai::TServiceCoursEssai;
  void ModifierPrecisionDeRelation(uint32_t ARelation, const TypePrecisionsRelation& APrecisions,
                                   uint32_t, uint32_t AAlternance, uint32_t,
                                   const UString&) override {
    // The text says "alternance" only when the precisions hold exactly that one kind. Anything
    // else is written as "?", so the comparison of the journal also checks this argument.
    J->Noter(
        "Ressource.ModifierPrecisionDeRelation " + std::to_string(ARelation) +
        (APrecisions == TypePrecisionsRelation{cccAlternanceRelation} ? " alternance " : " ? ") +
        std::to_string(AAlternance));
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->LireExistant(ARelation, r);
    r.NumeroAlternance = AAlternance;
    B->XiRelationCoursRessource()->Modifier(ARelation, r);
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceRessourceCoursDirect::IID, nullptr));
  }
};

// Stands in for the service of precision entries, which takes all the entries of a deletion in one
// array.
class TSaisiesEssai : public TServiceCoursEssai, public TNonApplicable_IServiceSaisiePrecision {
 public:
  TS_CLASSE(TSaisiesEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceSaisiePrecision)
  using TServiceCoursEssai::TServiceCoursEssai;
  IPtr<IResultat> ModifierAlternanceTableau(std::span<const uint32_t> ASaisies,
                                            uint32_t AAlternance,
                                            const TypeOptionOperationTableau&) override {
    J->Noter("SaisiePrecision.ModifierAlternanceTableau " + NumerosEssai(ASaisies) + " " +
             std::to_string(AAlternance));
    for (uint32_t n : ASaisies) {
      TypeSaisiePrecision s;
      B->XiSaisiePrecision()->LireExistant(n, s);
      s.NumeroAlternancePrecisee = AAlternance;
      B->XiSaisiePrecision()->Modifier(n, s);
    }
    // No result object is given back. The deletion test succeeds with it, so the caller must go on
    // accepting a null result here.
    return nullptr;
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceSaisiePrecision::IID, nullptr));
  }
};

class TPeriodesEssai : public TServiceCoursEssai,
                       public TNonApplicable_IServiceRelationAlternancePeriodeCalendrierCalendrier {
 public:
  TS_CLASSE(TPeriodesEssai, TServiceCoursEssai)
  TS_INTERFACES(IServiceRelationAlternancePeriodeCalendrierCalendrier)
  using TServiceCoursEssai::TServiceCoursEssai;
  // The label passed to SupprimerLignes is also the name that a test puts in Journal.Echecs to
  // make this step fail, so the two texts must stay identical.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    return SupprimerLignes("RAPCC.SupprimerTableau",
                           B->XiRelationAlternancePeriodeCalendrierCalendrier(), t);
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(
        IServiceRelationAlternancePeriodeCalendrierCalendrier::IID, nullptr));
  }
};

// The user of the current request: a connection, or the server itself (0).
class TUtilisateurEssai : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte {
 public:
  // Only the connection number matters: the tests use 7 for a client and 0 for the server.
  // Registered as an extension, it decides which rights the alternations service applies.
  TS_CLASSE(TUtilisateurEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  explicit TUtilisateurEssai(int32_t AConnexion)
      : TObjetInterfacable(true), Connexion(AConnexion) {}
  int32_t GetIdentConnexion() override { return Connexion; }
  int32_t Connexion;
};

// Fixture with the alternations service but none of the services a deletion may call. Rows are
// written straight into the tables by the helpers below.
class Alternance : public ::testing::Test, public TBaseServicesRelationsEssai {
 protected:
  // The members' initialisers run before this body, so the service already exists when the empty
  // alternation is created. Registering it as the standard one for its origin is what lets the
  // service find where to move the references.
  Alternance() {
    Vide = Nouvelle(u"", OCA_Vide);
    Base->XiAlternance()->SetNumeroStd(OCA_Vide, Vide);
  }
  // Goes through the table, not the service, and so can create origins that the service refuses to
  // a client.
  uint32_t Nouvelle(const UString& ACode,
                    TypeOrigineCreationAlternance AOrigine = OCA_Utilisateur) {
    TypeAlternance a;
    Base->XiAlternance()->ValeursParDefaut(a);
    a.Code = ACode;
    a.OrigineCreation = AOrigine;
    return Base->XiAlternance()->CreerArticle(a);
  }
  uint32_t CoursSur(uint32_t AAlternance) {
    TypeCours c = Base.CoursValide();
    c.NumeroAlternance = AAlternance;
    return Base->XiCours()->CreerArticle(c);
  }
  // The relation has its own alternation, which may differ from its course's. A deletion must
  // therefore look at relations even when their course is on another alternation.
  uint32_t RelationSur(uint32_t ACours, uint32_t AAlternance) {
    TypeRelationCoursRessource r;
    Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = TypeGenreRessource::Salle;
    r.NumeroRessource = Salle();
    // Taken from the course, so that the relation and its course agree on the subject.
    r.NumeroMatiere = Base->XiCours()->Article(ACours).NumeroMatiere;
    r.NumeroAlternance = AAlternance;
    r.DomaineRelation = SemainesDe(1, 10);
    return Base->XiRelationCoursRessource()->CreerArticle(r);
  }
  // Created at the first request and then reused, with 0 meaning not created yet. The site comes
  // first because the room refers to it.
  uint32_t Salle() {
    if (FSalle) return FSalle;
    TypeSite s;
    Base->XiSite()->ValeursParDefaut(s);
    s.Nom = u"SITE";
    TypeSalle r;
    Base->XiSalle()->ValeursParDefaut(r);
    r.Nom = u"S1";
    r.NumeroSite = Refs.Creer(Base->XiSite(), s);
    return FSalle = Refs.Creer(Base->XiSalle(), r);
  }
  // Follows the relation to its course to copy the subject and the weighting. Only the alternation
  // is the caller's choice, so it alone is the reason why a deletion has to touch the entry.
  uint32_t SaisieSur(uint32_t ARelation, uint32_t AAlternance) {
    TypeSaisiePrecision s;
    Base->XiSaisiePrecision()->ValeursParDefaut(s);
    s.NumeroRelationCoursRessource = ARelation;
    s.NumeroAlternancePrecisee = AAlternance;
    const TypeCours& c =
        Base->XiCours()->Article(Base->XiRelationCoursRessource()->Article(ARelation).NumeroCours);
    s.NumeroMatierePrecisee = c.NumeroMatiere;
    s.NumeroPonderationPrecisee = c.NumeroPonderation;
    return Base->XiSaisiePrecision()->CreerArticle(s);
  }
  // Ties a calendar period to the alternation. Unlike courses and relations, such a row is deleted
  // with its alternation rather than moved.
  uint32_t PeriodeSur(uint32_t AAlternance) {
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    Base->XiRelationAlternancePeriodeCalendrierCalendrier()->ValeursParDefaut(r);
    r.NumeroAlternance = AAlternance;
    r.OrigineCreation = OCRAPCC_Utilisateur;
    return Refs.Creer(Base->XiRelationAlternancePeriodeCalendrierCalendrier(), r);
  }
  bool Existe(uint32_t AAlternance) const {
    return Base->XiAlternance()->ArticleExiste(AAlternance);
  }

  TReferencesRequisesEssai Refs;
  TJournalCoursEssai Journal;
  uint32_t Vide = 0;
  uint32_t FSalle = 0;
  // The declared service as the base's callers reach it: by its interface.
  IPtr<IServiceAlternance> Service = [this] {
    // Runs as the last member's initialiser, when the proxies and the database of the base class
    // are ready. The interface is asked from the list instead of naming the class, as a real
    // caller would do.
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    return Proxies.GetService<IServiceAlternance>();
  }();
};

// With the recording services of everything a deletion reaches.
class AlternanceSuppression : public Alternance {
 protected:
  // These four are built after the service, which belongs to the parent class, so it has to look
  // them up at the time of the call. They share one journal, which makes the order between
  // services visible.
  IPtr<TFacadeEssai> Facade = Nouveau<TFacadeEssai>(&Proxies, &*Base, &Journal);
  IPtr<TRessourcesEssai> Ressources = Nouveau<TRessourcesEssai>(&Proxies, &*Base, &Journal);
  IPtr<TSaisiesEssai> Saisies = Nouveau<TSaisiesEssai>(&Proxies, &*Base, &Journal);
  IPtr<TPeriodesEssai> Periodes = Nouveau<TPeriodesEssai>(&Proxies, &*Base, &Journal);
};

// Runs each origin for a client (7) and for the server (0). The server may create them all; the
// client only the user's and the weekly ones.
TEST_F(Alternance, OriginesAdmisesSelonLAppelant) {
  struct TCas {
    TypeOrigineCreationAlternance Origine;
    bool PourUnClient;
  } const LCas[] = {
      {OCA_Utilisateur, true},  {OCA_Expl_Hebdo, true}, {OCA_Pre_H, false},
      {OCA_PreSiSem_S2, false}, {OCA_Vide, false},
  };
  // Gives each case its own letter, across both connections, so that no refusal can come from a
  // code already taken.
  int LRang = 0;
  for (int32_t LConnexion : {7, 0}) {
    // Holds the user for one turn of the loop only; the next turn registers another.
    TInscriptionExtensions LUtilisateur(IGestionUtilisateurConnecte::IID,
                                        Nouveau<TUtilisateurEssai>(LConnexion));
    for (const TCas& c : LCas) {
      // OCA_Vide exists already: its index is unique, so only a client meets it.
      if (c.Origine == OCA_Vide && LConnexion == 0) continue;
      SCOPED_TRACE(std::to_string(LConnexion) + " origine " + std::to_string(int(c.Origine)));
      const bool LAdmise = LConnexion == 0 || c.PourUnClient;
      const std::u16string LCode = u"C" + std::u16string(1, char16_t(u'a' + LRang++));
      // Starts at 9, neither 0 nor a number just created, so a refusal must really reset the
      // output to 0.
      uint32_t n = 9;
      if (LAdmise) {
        Service->Creer(c.Origine, LCode, 1, CChoixFrequenceH, SemainesDe(1, 4), n);
        ASSERT_NE(n, 0u);
        EXPECT_EQ(Base->XiAlternance()->Article(n).OrigineCreation, c.Origine);
        EXPECT_EQ(Base->XiAlternance()->Article(n).DomaineAlternance, SemainesDe(1, 4));
        // Again by model, under another code and (for one per origin) with
        // the first one gone.
        if (c.Origine != OCA_Utilisateur && c.Origine != OCA_Expl_Hebdo)
          Base->XiAlternance()->Supprimer(n);
        // The model carries the default values with only the origin and the code changed, the "m"
        // keeping the code distinct from the first creation's.
        TypeAlternance a;
        Base->XiAlternance()->ValeursParDefaut(a);
        a.OrigineCreation = c.Origine;
        a.Code = LCode + u"m";
        Service->CreerSurModele(a, n);
        EXPECT_NE(n, 0u);
        continue;
      }
      // Counted before the two attempts, to show that neither left a row behind.
      const int32_t LAvant = Base->XiAlternance()->NbArticles();
      EXPECT_THROW(Service->Creer(c.Origine, LCode, 1, CChoixFrequenceH, SemainesDe(1, 4), n),
                   EArgumentInvalide);
      EXPECT_EQ(n, 0u);
      TypeAlternance a;
      Base->XiAlternance()->ValeursParDefaut(a);
      a.OrigineCreation = c.Origine;
      a.Code = LCode;
      n = 9;
      EXPECT_THROW(Service->CreerSurModele(a, n), EArgumentInvalide);
      EXPECT_EQ(n, 0u);
      EXPECT_EQ(Base->XiAlternance()->NbArticles(), LAvant);
    }
    // An origin outside the enumeration, whoever asks.
    uint32_t n = 9;
    // The number of origins is one past the last valid value. It is refused on connection 0 as
    // well, so this check does not depend on the caller's rights.
    EXPECT_THROW(
        Service->Creer(static_cast<TypeOrigineCreationAlternance>(KNbOriginesCreationAlternance),
                       u"X", 1, CChoixFrequenceH, SemainesDe(1, 4), n),
        EArgumentInvalide);
  }
}

// The code of a predefined alternation is refused to everyone; its other
// fields to a client alone: the server's services keep its weeks.
TEST_F(Alternance, ModificateursDesPredefiniesSelonLAppelant) {
  const uint32_t a = Nouvelle(u"A");
  // Pairs each modifier with a test that recognises its effect, so one loop can check both a
  // change that must happen and one that must not.
  struct TCas {
    const char* Nom;
    bool PourLeServeur;  // the server may change it on a predefined one
    std::function<void(uint32_t)> Modifier;
    std::function<bool(const TypeAlternance&)> Fait;
  } const LCas[] = {
      {"code", false, [&](uint32_t n) { Service->ModifierCode(n, u"B"); },
       [](const TypeAlternance& r) { return r.Code == u"B"; }},
      {"numérateur", true, [&](uint32_t n) { Service->ModifierNumerateur(n, 12); },
       [](const TypeAlternance& r) { return r.Numerateur == 12; }},
      {"fréquence", true,
       [&](uint32_t n) { Service->ModifierChoixFrequence(n, CChoixFrequenceQZ); },
       [](const TypeAlternance& r) { return r.ChoixFrequence == CChoixFrequenceQZ; }},
      {"domaine", true,
       [&](uint32_t n) { Service->ModifierDomaineAlternance(n, SemainesDe(5, 9)); },
       [](const TypeAlternance& r) { return r.DomaineAlternance == SemainesDe(5, 9); }},
  };
  for (const TCas& c : LCas)
    for (int32_t LConnexion : {7, 0}) {
      SCOPED_TRACE(std::string(c.Nom) + " connexion " + std::to_string(LConnexion));
      TInscriptionExtensions LUtilisateur(IGestionUtilisateurConnecte::IID,
                                          Nouveau<TUtilisateurEssai>(LConnexion));
      // A copy rather than a reference, since it must still hold the old values after the row has
      // been changed.
      const TypeAlternance LAvant = Base->XiAlternance()->Article(Vide);
      // The ordinary alternation accepts the change from both callers, and an unknown number is
      // refused to both, so what follows depends only on the row being predefined.
      c.Modifier(a);
      EXPECT_TRUE(c.Fait(Base->XiAlternance()->Article(a)));
      EXPECT_THROW(c.Modifier(999), EExceptionArticleInexistant);
      if (LConnexion == 0 && c.PourLeServeur) {
        c.Modifier(Vide);
        EXPECT_TRUE(c.Fait(Base->XiAlternance()->Article(Vide)));
        // Puts the empty alternation back as it was, so that the next modifier starts from the
        // original row.
        TypeAlternance LRemise = LAvant;
        Base->XiAlternance()->Modifier(Vide, LRemise);
        continue;
      }
      // Reached by the client for the four modifiers and by the server for the code alone. The
      // exact message is compared, to tell this refusal from any other failure.
      try {
        c.Modifier(Vide);
        ADD_FAILURE() << "alternance vide modifiée";
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Le traitement n'est pas autorisé sur un article par défaut");
      }
      EXPECT_FALSE(c.Fait(Base->XiAlternance()->Article(Vide)));
      EXPECT_EQ(Base->XiAlternance()->Article(Vide).Code, LAvant.Code);
    }
}

// Each kind of reference is present. The course c3 is on another alternation while its relation r
// is on the deleted one: c3 must stay where it is and only r must move.
TEST_F(AlternanceSuppression, SupprimerPasseCeQuiLaReferenceALAlternanceVide) {
  const uint32_t a = Nouvelle(u"A");
  const uint32_t LAutre = Nouvelle(u"B");
  const uint32_t c1 = CoursSur(a), c2 = CoursSur(a), c3 = CoursSur(LAutre);
  const uint32_t r = RelationSur(c3, a);
  const uint32_t s = SaisieSur(r, a);
  const uint32_t p = PeriodeSur(a);
  const uint32_t LPeriodeAutre = PeriodeSur(LAutre);
  // Kept to check below that the whole deletion, four services included, adds exactly one
  // validation.
  const int32_t LValidations = Transactions->Validations;
  Service->Supprimer(a);
  EXPECT_FALSE(Existe(a));
  for (uint32_t c : {c1, c2}) EXPECT_EQ(Base->XiCours()->Article(c).NumeroAlternance, Vide);
  EXPECT_EQ(Base->XiCours()->Article(c3).NumeroAlternance, LAutre);
  EXPECT_EQ(Base->XiRelationCoursRessource()->Article(r).NumeroAlternance, Vide);
  EXPECT_EQ(Base->XiSaisiePrecision()->Article(s).NumeroAlternancePrecisee, Vide);
  EXPECT_FALSE(Base->XiRelationAlternancePeriodeCalendrierCalendrier()->ArticleExiste(p));
  // The period of the other alternation survives, so the rows to delete are selected by
  // alternation.
  EXPECT_TRUE(
      Base->XiRelationAlternancePeriodeCalendrierCalendrier()->ArticleExiste(LPeriodeAutre));
  const std::string v = std::to_string(Vide);
  // The order is part of the expectation: courses, relations, entries, then periods. The two
  // courses go in one call, with the full mask as weeks, and c3 is not among them.
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{
                "Cours.ModifierAlternance " + NumerosEssai(std::vector<uint32_t>{c1, c2}) + " " +
                    VersUtf8(TypeDomaine::DepuisValeur(TypeDomaine::Masque).ToString()) + " " + v,
                "Ressource.ModifierPrecisionDeRelation " + std::to_string(r) + " alternance " + v,
                "SaisiePrecision.ModifierAlternanceTableau " + std::to_string(s) + " " + v,
                "RAPCC.SupprimerTableau " + std::to_string(p)}));
  EXPECT_EQ(Transactions->Validations, LValidations + 1);
  EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
}

// Fails once at the first step and once at the last. In the second case the course and the
// relation have already been moved when the periods fail, so only the cancelled transaction can
// bring them back.
TEST_F(AlternanceSuppression, UnEchecLaisseToutEnPlace) {
  const uint32_t a = Nouvelle(u"A");
  const uint32_t c = CoursSur(a);
  const uint32_t r = RelationSur(c, a);
  const uint32_t p = PeriodeSur(a);
  struct TCas {
    const char* Nom;
    std::function<void()> Preparer;
  } const LCas[] = {
      {"cours refusés par la façade", [&] { Facade->Refuser = true; }},
      {"relations de périodes", [&] { Journal.Echecs = {"RAPCC.SupprimerTableau"}; }},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    // Clears the previous case's failure first, so that each case meets only its own.
    Facade->Refuser = false;
    Journal.Echecs.clear();
    k.Preparer();
    EXPECT_ANY_THROW(Service->Supprimer(a));
    EXPECT_TRUE(Existe(a));
    // Still on the deleted alternation's number, not on the empty one, which would show a move
    // that was kept.
    EXPECT_EQ(Base->XiCours()->Article(c).NumeroAlternance, a);
    EXPECT_EQ(Base->XiRelationCoursRessource()->Article(r).NumeroAlternance, a);
    EXPECT_TRUE(Base->XiRelationAlternancePeriodeCalendrierCalendrier()->ArticleExiste(p));
    // A transaction left open after the failure would also catch the next case.
    EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
  }
}

TEST_F(Alternance, SupprimerSansReferenceNiServices) {
  // Nothing refers to it: none of the other services is asked.
  const uint32_t a = Nouvelle(u"A");
  // This fixture registers none of the recording services, so success here shows that they are
  // asked only when something refers to the alternation.
  Service->Supprimer(a);
  EXPECT_FALSE(Existe(a));
  // The default and an unknown number are refused.
  EXPECT_ANY_THROW(Service->Supprimer(Vide));
  EXPECT_TRUE(Existe(Vide));
  EXPECT_THROW(Service->Supprimer(999), EExceptionArticleInexistant);
  // Used by a course: the facade is needed.
  const uint32_t b = Nouvelle(u"B");
  CoursSur(b);
  // The same deletion with one course attached fails, because no course facade is registered to
  // move it, and the alternation stays.
  EXPECT_ANY_THROW(Service->Supprimer(b));
  EXPECT_TRUE(Existe(b));
}

// Four weekly alternations: one free and three held, each by a different kind of reference
// (period, course, relation). A clean-up that forgot one kind would delete the matching row.
TEST_F(AlternanceSuppression, HebdomadairesInutiliseesSupprimees) {
  const uint32_t LLibre = Nouvelle(u"H1", OCA_Expl_Hebdo);
  const uint32_t LParPeriode = Nouvelle(u"H2", OCA_Expl_Hebdo);
  const uint32_t LParCours = Nouvelle(u"H3", OCA_Expl_Hebdo);
  const uint32_t LParRelation = Nouvelle(u"H4", OCA_Expl_Hebdo);
  const uint32_t LUtilisateur = Nouvelle(u"U");
  PeriodeSur(LParPeriode);
  const uint32_t c = CoursSur(LParCours);
  RelationSur(c, LParRelation);
  Service->SupprimerpourCalendrierhebdoInutilisees();
  EXPECT_FALSE(Existe(LLibre));
  // The user's alternation and the empty one are unused too, but they stay: being unused is not
  // enough, the origin must be the weekly one.
  for (uint32_t n : {LParPeriode, LParCours, LParRelation, LUtilisateur, Vide})
    EXPECT_TRUE(Existe(n)) << n;
  // A row without reference needs no move, so no other service is called.
  EXPECT_TRUE(Journal.Appels.empty());
}

TEST_F(AlternanceSuppression, SupprimerTableauSelonLOption) {
  const uint32_t a = Nouvelle(u"A"), b = Nouvelle(u"B");
  PeriodeSur(b);
  const std::vector<uint32_t> LTableau{a, Vide, 999, b};
  // The two failures stand between the two good numbers, so b being deleted proves that the work
  // went on after them.
  IPtr<IResultat> r = Service->SupprimerTableau(LTableau, OOT_ContinuerSiErreur);
  EXPECT_FALSE(Existe(a));
  EXPECT_FALSE(Existe(b));
  EXPECT_TRUE(Existe(Vide));
  // The general result has to be asked for its array interface before the failures can be read.
  IPtr<IResultatOperationTableau> o = As<IResultatOperationTableau>(r);
  ASSERT_TRUE(o);
  std::vector<uint32_t> LErreurs;
  o->GetNumerosEnErreur(LErreurs);
  // Listed in the order of the array. With a and b deleted, four numbers give two failures and two
  // successes.
  EXPECT_EQ(LErreurs, (std::vector<uint32_t>{Vide, 999}));
  EXPECT_EQ(o->GetNbSucces(), 2);

  // Cancelled as a whole at the first failure.
  const uint32_t c = Nouvelle(u"C");
  // The good number comes first: c is handled before the empty alternation is refused, and finding
  // it again afterwards shows that its deletion was undone.
  const std::vector<uint32_t> LAnnule{c, Vide};
  EXPECT_ANY_THROW(Service->SupprimerTableau(LAnnule, OOT_AnnulerSiErreur));
  EXPECT_TRUE(Existe(c));
  EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
}

}  // namespace
}  // namespace essai_alternance
}  // namespace tessaron
