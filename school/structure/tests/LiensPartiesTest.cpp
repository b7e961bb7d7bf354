// The links between class parts over a small school: the refusals (their
// messages, cause bits and wire form into a base numbered otherwise), the
// links service's rules of a new link, of the flag and of removal, the
// course and group checks (forcing included), the default links, and the
// tests that leave the base as it was. The link records are written by a
// double of their service, the substitutes and historical courses are
// recording doubles.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "database/NetXi.h"
#include "essais/RefusEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsLienParties.h"
#include "school/interfaces/structure/ServiceSco_GestionParties.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "school/interfaces/structure/ServiceSco_RelationPartiesDeClasse.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/structure/ControleLienParties.h"
#include "school/structure/ImplServiceSco_GestionParties.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/structure/tests/LiensPartiesEssai.h"

namespace tessaron {
namespace essai_liens_parties {

using essai::Refus;

std::string N(uint32_t n) {
  return std::to_string(n);
}

TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d;
  for (int32_t s : ASemaines) d.AjouterSemaine(s);
  return d;
}

// A table's stored form, for its name only.
template <class T>
class TNetEssai : public TNetXi {
 public:
  TS_CLASSE(TNetEssai, TNetXi)
  TNetEssai(const char16_t* ANom, TXiClientServeur_* ATable)
      : TNetXi(nullptr, 0, nullptr, nullptr, ANom, ATable) {}
  // Hands out the address of the existing description of T, not an object made for the caller.
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    s = &DescriptionEnregistrement<T>();
  }
  // The refusals carry table names and Idents, never whole records, so the conversions and the
  // saving have nothing to do here.
  void ConvertirEnMemoire(const void*, void*, IPtr<IErreur>&, int32_t) override {}
  void ConvertirEnStockage(const void*, void*, IPtr<IErreur>&, uint32_t, int32_t) override {}
  void EnregistrerModification(int32_t, uint32_t) override {}
};

// The link records written as their service does, each call noted.
class TRelationsPartiesEssai : public TObjetInterfacable,
                               public TNonApplicable_IServiceRelationPartiesDeClasse {
 public:
  TS_CLASSE(TRelationsPartiesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationPartiesDeClasse)
  TRelationsPartiesEssai(TBaseXiSco* ABase, std::vector<std::string>* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}
  // Writes the record as given, with none of the link rules: those belong to the service under
  // test, which must have checked them before it comes here.
  void CreerSurModele(TypeRelationPartiesDeClasse& r, uint32_t& n) override {
    n = B->XiRelationPartiesDeClasse()->CreerArticle(r);
  }
  void Creer(uint32_t p1, uint32_t p2, bool o, bool AInverse, uint32_t& n) override {
    TypeRelationPartiesDeClasse r;
    B->XiRelationPartiesDeClasse()->ValeursParDefaut(r);
    r.NumeroPartie1 = p1;
    r.NumeroPartie2 = p2;
    r.Obligatoire = o;
    CreerSurModele(r, n);
    uint32_t m = 0;
    // The opposite record is made by the same method with the parts swapped and AInverse false,
    // which stops after one turn. Creer(3, 4, ...) writes (3, 4) then (4, 3). The caller gets the
    // number of the first, and the second number is dropped.
    if (AInverse) Creer(p2, p1, o, false, m);
  }
  void ModifierObligatoire(uint32_t n, bool o) override {
    // The record is copied, changed and written back. Only this one direction changes: whoever
    // wants both records of a link to agree must pass both numbers.
    TypeRelationPartiesDeClasse r = B->XiRelationPartiesDeClasse()->Article(n);
    r.Obligatoire = o;
    B->XiRelationPartiesDeClasse()->Modifier(n, r);
  }
  IPtr<IResultat> ModifierObligatoireTableau(std::span<const uint32_t> l, bool o,
                                             const TypeOptionOperationTableau&) override {
    for (uint32_t n : l) ModifierObligatoire(n, o);
    return nullptr;
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    // Among the methods of this double, this is the one that writes to the journal. It notes the
    // size of the list and not the numbers, so one removal of a link's two records reads "liens
    // supprimés 2".
    J->push_back("liens supprimés " + N(uint32_t(l.size())));
    for (uint32_t n : l) B->XiRelationPartiesDeClasse()->Supprimer(n);
    return nullptr;
  }

 private:
  // Both pointers are borrowed from the fixture, which owns the base and the journal.
  TBaseXiSco* B;
  std::vector<std::string>* J;
};

// Notes the calls without touching any course, so a test can check which weeks would be taken from
// which substitute while the courses in the base stay as they were.
class TSubstitutsEssai : public TObjetInterfacable, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceSubstitut)
  explicit TSubstitutsEssai(std::vector<std::string>* AJournal)
      : TObjetInterfacable(true), J(AJournal) {}
  void VerrouillerMajAnnulationsPourFairePlace() override {
    J->push_back("faire place verrouillé");
  }
  void DeverrouillerMajAnnulationsPourFairePlace() override {
    J->push_back("faire place déverrouillé");
  }
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine& d) override {
    J->push_back("faire place " + VersUtf8(d.ToString()));
  }
  void EnleverDomaineSubstitutMemeVerrouille(uint32_t s, const TypeDomaine& d,
                                             uint32_t p) override {
    // The first number is the substitute that loses the weeks, the second is p, the course given
    // as the cause. In the test below both are the same course.
    J->push_back("enlever " + N(s) + " " + VersUtf8(d.ToString()) + " par " + N(p));
  }

 private:
  std::vector<std::string>* J;
};

// Records the deletion of a historical course over some weeks. The flag a shows as " conservée" at
// the end of the line, and nothing is deleted in the base.
class THistoriqueEssai : public TObjetInterfacable, public TNonApplicable_IServiceCoursHistorique {
 public:
  TS_CLASSE(THistoriqueEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceCoursHistorique)
  explicit THistoriqueEssai(std::vector<std::string>* AJournal)
      : TObjetInterfacable(true), J(AJournal) {}
  void Supprimer(uint32_t c, const TypeDomaine& d, uint32_t p, bool a) override {
    J->push_back("historique " + N(c) + " " + VersUtf8(d.ToString()) + " par " + N(p) +
                 (a ? " conservée" : ""));
  }

 private:
  std::vector<std::string>* J;
};

// Lets the list of proxies find a double by its identifier. The service is used in process through
// the pointer given to SetService, so the remote path, Invoquer, is left empty.
class TProxyLocalEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyLocalEssai, TProxyServiceInvocable)
  explicit TProxyLocalEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// The server option off: linked parts may not share a course or a group.
TypeOptionsNebrix SansLiensDansCoursEtGroupe() {
  // A copy of the current options with one field changed, so the others keep their values when
  // TOptionsNebrixTemporaires puts the result in force.
  TypeOptionsNebrix o = OptionsNebrix();
  o.LiensPossiblesDansCoursEtGroupe = false;
  return o;
}

// A class 6A with the partitions A {A1, A2} and B {B1, B2}, unlinked, over
// a school year of weeks 1 to 52, the server option off.
class LiensParties : public ::testing::Test {
 protected:
  LiensParties() {
    auto* a = Base->ParametresAnnee();
    a->SetPremiereDate(EncoderDate(2025, 9, 1));
    a->SetDerniereDate(EncoderDate(2026, 7, 3));
    // The base and the list of proxies are tied together before any service is created, and the
    // destructor unties them in turn.
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    Inscrire(IServiceRelationPartiesDeClasse::IID,
             Nouveau<TRelationsPartiesEssai>(&*Base, &Journal));
    Inscrire(IServiceSubstitut::IID, Nouveau<TSubstitutsEssai>(&Journal));
    Inscrire(IServiceCoursHistorique::IID, Nouveau<THistoriqueEssai>(&Journal));
    // The pointer returned is not kept: the object is reached through the list of proxies, where
    // the next two lines find it under its two interfaces.
    Nouveau<TServiceGestionParties>(&Proxies, nullptr, &*Base);
    G = Proxies.GetService<IServiceGestionParties>();
    I = Proxies.GetService<IServiceIntegriteGestionParties>();
    K = Classe(u"6A");
    A = Partition_(K, u"A");
    B = Partition_(K, u"B");
    A1 = Partie(K, A, u"A1");
    A2 = Partie(K, A, u"A2");
    B1 = Partie(K, B, u"B1");
    B2 = Partie(K, B, u"B2");
  }
  ~LiensParties() override {
    // The services hold plain pointers to Base and Journal, and Base knows Proxies. Journal would
    // be destroyed before Proxies, and Proxies before Base, so the service pointers are dropped,
    // the base is untied from the list and the list is emptied here, while every member still
    // exists.
    G = nullptr;
    I = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  template <class T>
  void Inscrire(const TGUID& AGuid, IPtr<T> AService) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyLocalEssai>(AGuid);
    p->SetService(IPtr<IInterface>(AService));
    Proxies.AjouterProxy(p);
  }
  uint32_t Classe(const char16_t* ANom) {
    TypeClasse k;
    Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = ANom;
    return Refs.Creer(Base->XiClasse(), k);
  }
  uint32_t Partition_(uint32_t AClasse, const char16_t* ANom, bool AGaev = false) {
    TypePartition p;
    Base->XiPartition()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    // The mark sits on the partition, not on the part: a part counts as GAEV for the link rules
    // through the partition it belongs to.
    p.Gaev = AGaev;
    return Refs.Creer(Base->XiPartition(), p);
  }
  uint32_t Partie(uint32_t AClasse, uint32_t APartition, const char16_t* ANom,
                  TypeGenreGenerationAutomatiquePartie AGenre = GAPAucun) {
    TypePartieDeClasse p;
    Base->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    p.NumeroPartition = APartition;
    p.GenerationAutomatique = AGenre;
    return Refs.Creer(Base->XiPartieDeClasse(), p);
  }
  // A course placed over weeks 1 to 4 with the parts among its resources.
  uint32_t Cours(std::initializer_list<uint32_t> AParties,
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    // Starts from a valid course, then gives it weeks 1 to 4 and the state Pose. The status
    // decides which refusal a shared course leads to: normal, substitute or historical. An empty
    // list of parts gives a course without resources, which the stream tests use as a mere record.
    TypeCours c = Base.CoursValide();
    c.StatutCours = AStatut;
    c.DomaineCours = Semaines({1, 2, 3, 4});
    c.Etat = TypeEtatCours::Pose;
    const uint32_t n = Base->XiCours()->CreerArticle(c);
    for (uint32_t p : AParties) {
      TypeRelationCoursRessource r;
      Base->XiRelationCoursRessource()->ValeursParDefaut(r);
      r.NumeroCours = n;
      r.GenreRessource = TypeGenreRessource::PartieDivision;
      r.NumeroRessource = p;
      // The relation repeats the weeks, the alternation and the subject of its course, so that the
      // part is busy exactly when the course is.
      r.DomaineRelation = Semaines({1, 2, 3, 4});
      r.NumeroAlternance = c.NumeroAlternance;
      r.NumeroMatiere = c.NumeroMatiere;
      Refs.Creer(Base->XiRelationCoursRessource(), r);
    }
    return n;
  }
  // The parts become components of the group, one relation each. With an empty list the group has
  // no members.
  uint32_t Groupe(const char16_t* ANom, std::initializer_list<uint32_t> AParties) {
    TypeGroupe g;
    Base->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = ANom;
    g.NomMALVERO = ANom;
    const uint32_t n = Refs.Creer(Base->XiGroupe(), g);
    for (uint32_t p : AParties) {
      TypeRelationGroupeComposante c;
      Base->XiRelationGroupeComposante()->ValeursParDefaut(c);
      c.NumeroGroupe = n;
      c.GenreComposante = TypeGenreRessource::PartieDivision;
      c.NumeroComposante = p;
      Refs.Creer(Base->XiRelationGroupeComposante(), c);
    }
    return n;
  }
  // Every link record as (part 1, part 2, obligatory).
  std::vector<std::tuple<uint32_t, uint32_t, bool>> Liens() {
    std::vector<std::tuple<uint32_t, uint32_t, bool>> r;
    for (uint32_t n : *Base->XiRelationPartiesDeClasse()) {
      const TypeRelationPartiesDeClasse& x = Base->XiRelationPartiesDeClasse()->Article(n);
      r.emplace_back(x.NumeroPartie1, x.NumeroPartie2, x.Obligatoire);
    }
    // Sorted, so the expected lists don't depend on the order in which the service wrote the
    // records.
    std::sort(r.begin(), r.end());
    return r;
  }
  // A link stored as its two records, without the service.
  void LierDirectement(uint32_t p, uint32_t q, bool o, bool AInverse = true) {
    // Goes to the records' double and so past the rules of G. This makes states that G would
    // refuse, such as a link with one record when AInverse is false.
    uint32_t n = 0;
    Proxies.GetService<IServiceRelationPartiesDeClasse>()->Creer(p, q, o, AInverse, n);
  }
  // Returns the message of the exception raised, or "(rien)" when nothing was raised.
  std::string Leve(const std::function<void()>& f) { return Refus(f); }

  // First member, so the option is already in force when the base and the services are built, and
  // it is restored after they are gone.
  const TOptionsNebrixTemporaires Options{SansLiensDansCoursEtGroupe()};
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  std::vector<std::string> Journal;
  IPtr<IServiceGestionParties> G;
  IPtr<IServiceIntegriteGestionParties> I;
  uint32_t K = 0, A = 0, B = 0, A1 = 0, A2 = 0, B1 = 0, B2 = 0;
};

// --- The refusals.

// Each class's message with its two numbers (the system's typos kept) and
// the cause bit a link test answers for it.
TEST_F(LiensParties, MessagesEtCausesDesRefus) {
  TXiPartieDeClasse* t = Base->XiPartieDeClasse();
  const uint32_t c[] = {7};
  struct TCas {
    std::function<void()> Lever;
    std::string Message;
    uint16_t Cause;
  };
  // Several refusals share a bit, so a bit alone doesn't name the class. 0x0040 stands for both
  // substitute refusals, and 0x0400 for six others and for an exception that is no link refusal at
  // all. A refusal about a single part shows 0 as its second number, as in "(3 et 0)".
  const TCas LCas[] = {
      {[&] { throw EErreurLienPartiesMemePartie(t, 3); },
       "Impossible de lier une partie avec elle-même (3 et 3)", 0x0001},
      {[&] { throw EErreurLienPartiespasMemeClasse(t, 3, 4); },
       "Impossible de liées des parties de classes différentes (3 et 4)", 0x0002},
      {[&] { throw EErreurLienPartiesGroupeCommun(t, 3, 4, Base->XiGroupe(), c); },
       "Impossible de lier des parties ayant des groupes communs (3 et 4)", 0x0004},
      {[&] { throw EErreurLienPartiesGAEV(t, 3, 4); },
       "On ne peut pas lier 2 parties GAEV d'une même partition (3 et 4)", 0x0008},
      {[&] { throw EErreurLienPartiesCoursNormauxCommuns(t, 3, 4, Base->XiCours(), c); },
       "Impossible de lier deux parties ayant des cours en commun (3 et 4)", 0x0010},
      {[&] { throw EErreurLienPartiesCoursNormauxSimultanes(t, 3, 4, Base->XiCours(), c); },
       "Impossible de lier deux parties ayant des cours en même temps (3 et 4)", 0x0020},
      {[&] { throw EErreurLienPartiesCoursSubstitutsCommuns(t, 3, 4, Base->XiCours(), c); },
       "Impossible de lier deux parties ayant des cours de substitution en commun (3 et 4)",
       0x0040},
      {[&] { throw EErreurLienPartiesCoursSubstitutsSimultanes(t, 3, 4, Base->XiCours(), c); },
       "Impossible de lier deux parties ayant des cours de substitution en même temps, ou un cours "
       "de "
       "substitution en même temps qu'un cours normal (3 et 4)",
       0x0040},
      {[&] { throw EErreurSuppressionLienPartiesGAEV(t, 3, 4); },
       "Impossible de supprimer ou rendre non obligatoire un lien d'une partie GAEV avec une autre "
       "partie de sa "
       "classe (hors partition) (3 et 4)",
       0x0400},
      {[&] { throw EErreurLienPartiesObligatoireSansGAEV(t, 3, 4); },
       "2 parties non GAEV ne doivent pas avoir de lien obligatoire (3 et 4)", 0x0400},
      {[&] { throw EErreurLienPartiesInexistants(t, 3, 4); },
       "Les 2 parties ne sont pas liées, cette exception peut être ignorée (3 et 4)", 0x0400},
      {[&] { throw EErreurLienPartiesAsymetrique(t, 3, 4); },
       "Le lien entre les parties ne sont pas symétriques (3 et 4)", 0x0400},
      {[&] { throw EErreurLienPartiesTropLiens(t, 3, 4); },
       "Trop de liens entre les parties (3 et 4)", 0x0400},
      {[&] { throw EErreurLienDefautPartie(t, 3); },
       "Impossible de créer les liens par défaut pour la partie (3 et 0)", 0x0400},
      {[&] { throw EArgumentInvalide(u"autre"); }, "autre", 0x0400},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Message);
    try {
      k.Lever();
      ADD_FAILURE() << "rien levé";
    } catch (const Exception& e) {
      EXPECT_EQ(VersUtf8(e.Message()), k.Message);
      // The cause is worked out from the exception caught through its base class, so it must
      // depend on the object's real type and not on the type in the catch.
      EXPECT_EQ(CausesRefusLienParties(e), k.Cause);
    }
  }
}

// Two bases numbered otherwise: the refusals written by one are read by the
// other with its own numbers, and back equal; a course gone before the
// writing travels as Ident 0.
class LiensPartiesFlux : public LiensParties {
 protected:
  // One end of the exchange. Both ends use the same three stored names, but each context ties them
  // to the tables of its own base. That is how an Ident is turned into the right local number.
  struct TCote {
    explicit TCote(TBaseXiSco* b) {
      Parties = Nouveau<TNetEssai<TypePartieDeClasse>>(u"PARTIES", b->XiPartieDeClasse());
      Groupes = Nouveau<TNetEssai<TypeGroupe>>(u"GROUPES", b->XiGroupe());
      Cours = Nouveau<TNetEssai<TypeCours>>(u"COURS", b->XiCours());
      Contexte = Nouveau<TContexteSerialisation>();
      // The context receives plain pointers, so the members above keep the stored forms alive
      // beside it.
      Contexte->SetObjet(u"PARTIES", Parties.get());
      Contexte->SetObjet(u"GROUPES", Groupes.get());
      Contexte->SetObjet(u"COURS", Cours.get());
    }
    IPtr<TNetEssai<TypePartieDeClasse>> Parties;
    IPtr<TNetEssai<TypeGroupe>> Groupes;
    IPtr<TNetEssai<TypeCours>> Cours;
    IPtr<IContexteSerialisation> Contexte;
  };

  void SetUp() override {
    // The other base: each table's first article deleted and its number
    // taken again, so that the same Idents have other numbers.
    TBaseXiSco* b = &*Autre;
    TypeClasse k;
    b->XiClasse()->ValeursParDefaut(k);
    k.Nom = u"6A";
    const uint32_t LClasse = RefsAutre.Creer(b->XiClasse(), k);
    TypePartition x;
    b->XiPartition()->ValeursParDefaut(x);
    x.Nom = u"A";
    x.NumeroClasse = LClasse;
    const uint32_t LPartition = RefsAutre.Creer(b->XiPartition(), x);
    // G0, and the first course below, only take the first place in their tables. The shift changes
    // the numbers from Ident 2 on, so Ga, Gb, C1 and C2 must not come first, or their numbers
    // might be equal on both sides.
    Groupe(u"G0", {});
    Ga = Groupe(u"Ga", {});
    Gb = Groupe(u"Gb", {});
    Cours({});
    C1 = Cours({});
    C2 = Cours({});
    // Each table's first row deleted and its number taken again: the
    // Idents from 2 have other numbers there.
    auto Decaler = [](auto* ATable, auto ARecord, auto& ARefs, int ANombre, auto ANommer) {
      // Row 0 is created and deleted at once, then ANombre rows follow, each named from its index
      // by ANommer. The callers ask for one row more than this base holds, so that an Ident from 2
      // on written here finds a row there.
      auto x = ARecord;
      ANommer(x, 0);
      ATable->Supprimer(ARefs.Creer(ATable, x));
      for (int i = 1; i <= ANombre; ++i) {
        x = ARecord;
        ANommer(x, i);
        ARefs.Creer(ATable, x);
      }
    };
    TypePartieDeClasse p;
    b->XiPartieDeClasse()->ValeursParDefaut(p);
    p.NumeroClasse = LClasse;
    p.NumeroPartition = LPartition;
    Decaler(b->XiPartieDeClasse(), p, RefsAutre, Base->XiPartieDeClasse()->NbArticles() + 1,
            [](TypePartieDeClasse& r, int i) { r.Nom = u"P" + U(std::to_string(i)); });
    TypeGroupe g;
    b->XiGroupe()->ValeursParDefaut(g);
    Decaler(b->XiGroupe(), g, RefsAutre, Base->XiGroupe()->NbArticles() + 1,
            [](TypeGroupe& r, int i) { r.NomKIV = r.NomMALVERO = u"G" + U(std::to_string(i)); });
    Decaler(b->XiCours(), Autre.CoursValide(), RefsAutre, Base->XiCours()->NbArticles() + 1,
            [](TypeCours&, int) {});
    Ici = std::make_unique<TCote>(&*Base);
    La = std::make_unique<TCote>(b);
  }
  void TearDown() override {
    // Both ends hold tables of the two bases, so they are let go before either base is destroyed.
    Ici.reset();
    La.reset();
  }

  // Writes the exception with the sender's context and reads it back with the receiver's. The
  // stream carries the class too, so the reader builds the right type by itself. The caller owns
  // the result.
  std::unique_ptr<EExceptionSerialisable> Transmettre(EExceptionSerialisable& e, TCote& ADe,
                                                      TCote& AVers) {
    TMemoryStream f;
    auto w = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    w->SetContexte(ADe.Contexte);
    w->EcrireObjet(static_cast<IFSTout*>(&e), TFSTout::Instance());
    // Back to the start: the stream is at its end after the writing, and reading there would find
    // nothing.
    f.Seek(0, soBeginning);
    auto r = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    r->SetContexte(AVers.Contexte);
    return LireException(r.get(), TFSTout::Instance());
  }
  // The bare content, without the object header that EcrireObjet would write. The reader must
  // therefore know the class beforehand, as Lire does through its template parameter.
  std::vector<uint8_t> Contenu(EExceptionSerialisable& e) {
    TMemoryStream f;
    auto w = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    w->SetContexte(Ici->Contexte);
    e.Serialiser(w.get(), TFSTout::Instance());
    return f.Octets();
  }
  // Reads the bytes with the context of the other base and returns the refusal's message, or
  // "(rien)" if they are accepted. The exception read is thrown away.
  template <class E>
  std::string Lire(const std::vector<uint8_t>& AOctets) {
    return Refus([&] {
      TMemoryStream f;
      f.WriteBuffer(AOctets.data(), static_cast<int32_t>(AOctets.size()));
      f.Seek(0, soBeginning);
      auto r = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
      r->SetContexte(La->Contexte);
      E e;
      e.Deserialiser(r.get(), TFSTout::Instance());
    });
  }

  TBaseScoEssai Autre;
  TReferencesRequisesEssai RefsAutre;
  std::unique_ptr<TCote> Ici, La;
  uint32_t Ga = 0, Gb = 0, C1 = 0, C2 = 0;
};

TEST_F(LiensPartiesFlux, AllerRetourDansUneBaseNumeroteeAutrement) {
  TXiPartieDeClasse* t = Base->XiPartieDeClasse();
  // The lists are given in reverse order of creation. The exchange must keep that order, and the
  // last check relies on it: C1 is second, so its 0 must come second. The parts leave A1 out, as
  // it is the first of its table.
  const uint32_t LGroupes[] = {Gb, Ga};
  const uint32_t LCours[] = {C2, C1};
  EErreurLienPartiesGroupeCommun g(t, A2, B2, Base->XiGroupe(), LGroupes);
  EErreurLienPartiesCoursNormauxSimultanes c(t, B2, A2, Base->XiCours(), LCours);
  EErreurLienPartiesGAEV s(t, A2, B1);
  for (EErreurLienParties* e : std::initializer_list<EErreurLienParties*>{&g, &c, &s}) {
    SCOPED_TRACE(VersUtf8(e->NomClasse()));
    const std::unique_ptr<EExceptionSerialisable> LLa = Transmettre(*e, *Ici, *La);
    ASSERT_TRUE(LLa);
    const auto& l = dynamic_cast<const EErreurLienParties&>(*LLa);
    EXPECT_TRUE(typeid(l) == typeid(*e));
    EXPECT_EQ(l.Message(), e->Message());
    EXPECT_EQ(l.TablePartie(), Autre->XiPartieDeClasse());
    // The Idents must agree while the numbers differ. Without the second check a transfer that
    // copied raw numbers could pass unnoticed if both bases happened to be numbered alike.
    EXPECT_EQ(Autre->XiPartieDeClasse()->GetIdent(l.Partie1()), t->GetIdent(e->Partie1()));
    EXPECT_NE(l.Partie1(), e->Partie1());
    const std::unique_ptr<EExceptionSerialisable> LRetour = Transmettre(*LLa, *La, *Ici);
    const auto& r = dynamic_cast<const EErreurLienParties&>(*LRetour);
    EXPECT_EQ(r.TablePartie(), t);
    EXPECT_EQ(std::pair(r.Partie1(), r.Partie2()), std::pair(e->Partie1(), e->Partie2()));
    EXPECT_EQ(r.Genre(), e->Genre());
  }
  // Numbered otherwise on the other side, equal once back.
  const auto LGa = Transmettre(g, *Ici, *La);
  const auto& lg = dynamic_cast<const EErreurLienPartiesGroupeCommun&>(*LGa);
  EXPECT_NE(lg.GroupesGenants(), g.GroupesGenants());
  // The exception sent back is a temporary that lives to the end of the whole statement, so its
  // list can still be compared here.
  EXPECT_EQ(dynamic_cast<const EErreurLienPartiesGroupeCommun&>(*Transmettre(*LGa, *La, *Ici))
                .GroupesGenants(),
            g.GroupesGenants());
  const auto LCa = Transmettre(c, *Ici, *La);
  EXPECT_EQ(
      dynamic_cast<const EErreurLienPartiesCours&>(*Transmettre(*LCa, *La, *Ici)).CoursGenants(),
      c.CoursGenants());

  // A course deleted since the refusal: Ident 0, read as 0.
  Base->XiCours()->Supprimer(C1);
  // The exception c still holds the number of C1, but the writer finds no such row. The list {C2,
  // C1} arrives with a real number first and 0 second, and keeps its length of 2.
  const auto LSansC1 = Transmettre(c, *Ici, *La);
  ASSERT_TRUE(LSansC1);
  const auto& x = dynamic_cast<const EErreurLienPartiesCours&>(*LSansC1);
  ASSERT_EQ(x.CoursGenants().size(), 2u);
  EXPECT_EQ(x.CoursGenants()[1], 0u);
  EXPECT_NE(x.CoursGenants()[0], 0u);
}

// Hostile content: a count the bytes cannot hold, an unknown stored name, an
// Ident the base lacks; each a clear error, nothing allocated for the count.
TEST_F(LiensPartiesFlux, ContenusHostilesRefuses) {
  const uint32_t LCours[] = {C1};
  EErreurLienPartiesCoursNormauxCommuns e(Base->XiPartieDeClasse(), A2, B1, Base->XiCours(),
                                          LCours);
  const std::vector<uint8_t> LBon = Contenu(e);
  // The unchanged bytes are read without a refusal, so each failure below comes from the one
  // change made to them.
  EXPECT_EQ(Lire<EErreurLienPartiesCoursNormauxCommuns>(LBon), "(rien)");
  auto Mot = [](uint32_t v) {
    // Lowest byte first, as in the stream: 999, which is 0x3E7, gives E7 03 00 00.
    return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  };
  // The message, "PARTIES", two Idents, "COURS", the count, the Idents.
  std::vector<uint8_t> LCompte(LBon.begin(), LBon.end() - 8);
  for (uint8_t o : Mot(0x7FFFFFFF)) LCompte.push_back(o);
  std::vector<uint8_t> LInconnu = LBon;
  // The end of the literal is taken one step back to leave out its closing zero, which is not part
  // of the stored name.
  const auto p =
      std::search(LInconnu.begin(), LInconnu.end(), std::begin("PARTIES"), std::end("PARTIES") - 1);
  ASSERT_NE(p, LInconnu.end());
  *p = 'X';
  // Cuts the single Ident and keeps the count of 1. The stream is well formed, but 999 matches no
  // course, so the error is "inexistant" and not a reading error.
  std::vector<uint8_t> LIdent(LBon.begin(), LBon.end() - 4);
  for (uint8_t o : Mot(999)) LIdent.push_back(o);
  EXPECT_EQ(Lire<EErreurLienPartiesCoursNormauxCommuns>(LCompte), "Erreur de lecture du flux");
  EXPECT_EQ(Lire<EErreurLienPartiesCoursNormauxCommuns>(LInconnu), "Erreur de lecture du flux");
  EXPECT_NE(Lire<EErreurLienPartiesCoursNormauxCommuns>(LIdent).find("inexistant"),
            std::string::npos)
      << Lire<EErreurLienPartiesCoursNormauxCommuns>(LIdent);
}

// --- The links service.

// The rules of a new link and of its flag, in their order; nothing stored
// after a refusal.
TEST_F(LiensParties, ReglesDUnNouveauLien) {
  const uint32_t K2 = Classe(u"6B");
  const uint32_t X = Partition_(K2, u"X");
  const uint32_t X1 = Partie(K2, X, u"X1");
  const uint32_t GV = Partition_(K, u"GAEV", true);
  const uint32_t G1 = Partie(K, GV, u"G1");
  const uint32_t G2 = Partie(K, GV, u"G2");
  struct TCas {
    uint32_t P, Q;
    bool Obligatoire;
    std::string Debut;
  };
  // The rows show both sides of the flag: A1 and B1, outside GAEV, may not be obligatorily linked,
  // while G1 and B1 may not be linked without the obligation. Two parts of the GAEV partition are
  // refused even with it.
  const TCas LCas[] = {
      {A1, A1, false, "Impossible de lier une partie avec elle-même"},
      {A1, X1, false, "Impossible de liées des parties de classes différentes"},
      {G1, G2, true, "On ne peut pas lier 2 parties GAEV d'une même partition"},
      {A1, B1, true, "2 parties non GAEV ne doivent pas avoir de lien obligatoire"},
      {G1, B1, false,
       "Impossible de supprimer ou rendre non obligatoire un lien d'une partie GAEV"},
      {A1, 999, false, "Article inexistant"},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Debut);
    const std::string r = Leve([&] { G->LierLesParties(k.P, k.Q, k.Obligatoire, false); });
    // A search limited to position 0 tests how the message starts. The tail with the two numbers
    // is left out of the comparison.
    EXPECT_EQ(r.rfind(k.Debut, 0), 0u) << r;
    EXPECT_TRUE(Liens().empty());
  }
  // Two parts of one partition that is not GAEV pass the parts' rules.
  G->LierLesParties(A1, A2, false, false);
  EXPECT_EQ(Liens(),
            (std::vector<std::tuple<uint32_t, uint32_t, bool>>{{A1, A2, false}, {A2, A1, false}}));
}

// Linked parts: only the flag of both records changes.
TEST_F(LiensParties, PartiesDejaLieesSeulLeDrapeau) {
  const uint32_t GV = Partition_(K, u"GAEV", true);
  const uint32_t G1 = Partie(K, GV, u"G1");
  G->LierLesParties(G1, A1, true, false);
  const auto LAvant = Liens();
  ASSERT_EQ(LAvant.size(), 2u);
  // Written directly, so that the service meets parts already linked. Two records for G1 and A1
  // plus two for A1 and B1 make 4, and the count must stay there after the two calls below.
  LierDirectement(A1, B1, false);
  G->LierLesParties(A1, B1, false, false);
  G->RendreObligatoireOuPasLeLienEntreLesParties(A1, B1, false);
  EXPECT_EQ(Base->XiRelationPartiesDeClasse()->NbArticles(), 4);
  // Optional on a GAEV link is refused, the flag kept.
  EXPECT_NE(
      Leve([&] { G->RendreObligatoireOuPasLeLienEntreLesParties(A1, G1, false); }).find("GAEV"),
      std::string::npos);
  const auto LApres = Liens();
  EXPECT_NE(std::find(LApres.begin(), LApres.end(), std::tuple{A1, G1, true}), LApres.end());
  EXPECT_NE(std::find(LApres.begin(), LApres.end(), std::tuple{G1, A1, true}), LApres.end());
}

// Removal: nothing to do without records, an asymmetric or missing link
// refused where the rules say, both records gone otherwise and the
// make-room updates run over every week.
TEST_F(LiensParties, SuppressionEtLiensMalsains) {
  // Undoing a link that doesn't exist is silently accepted, while changing its flag is an error.
  G->DelierLesParties(A1, B1);
  EXPECT_TRUE(Journal.empty());
  EXPECT_EQ(Leve([&] {
              G->RendreObligatoireOuPasLeLienEntreLesParties(A1, B1, false);
            }).rfind("Les 2 parties ne sont pas liées", 0),
            0u);
  // A lone record, A1 to B2, without its opposite. Both operations refuse it, and the second one
  // is called with the parts swapped to show that the missing direction is noticed from either
  // side.
  LierDirectement(A1, B2, false, false);
  EXPECT_EQ(Leve([&] {
              G->DelierLesParties(A1, B2);
            }).rfind("Le lien entre les parties ne sont pas symétriques", 0),
            0u);
  EXPECT_EQ(Leve([&] {
              G->RendreObligatoireOuPasLeLienEntreLesParties(B2, A1, false);
            }).rfind("Le lien entre les parties ne sont pas symétriques", 0),
            0u);
  EXPECT_EQ(Liens().size(), 1u);  // never repaired silently
  LierDirectement(A1, B1, false);
  // Unlinked as (B1, A1) though created as (A1, B1): the order doesn't matter. The record left is
  // the lone one from A1 to B2.
  G->DelierLesParties(B1, A1);
  EXPECT_EQ(Liens().size(), 1u);
  // Both records go in a single call, before the make-room update, which covers the year's weeks 1
  // to 52.
  EXPECT_EQ(Journal, (std::vector<std::string>{"liens supprimés 2", "faire place [1..52]"}));
}

// A normal course holding both parts refuses the link, unless the server
// option allows it; a part without courses is not examined.
TEST_F(LiensParties, CoursCommunsEtOptionDesLiensPossibles) {
  const uint32_t c = Cours({A1, B1});
  // This course has B1 alone, so it must not appear among the common courses: the list is expected
  // to hold c and nothing else.
  Cours({B1});
  std::vector<uint32_t> LSimultanes, LCommuns, LGroupes;
  EXPECT_EQ(I->DiagnostiquerLien(A1, B1, LSimultanes, LCommuns, LGroupes), 0x0010);
  EXPECT_EQ(LCommuns, std::vector<uint32_t>{c});
  EXPECT_NE(Leve([&] { G->LierLesParties(B1, A1, false, false); }).find("cours en commun"),
            std::string::npos);
  // B1 has two courses but A2 has none, so no course can stand in the way of their link.
  EXPECT_EQ(I->CausesRefusLien(A2, B1), 0);
  {
    TypeOptionsNebrix o = OptionsNebrix();
    o.LiensPossiblesDansCoursEtGroupe = true;
    // The object needs a name: it keeps the option in force until the closing brace, and the
    // fixture's setting then returns.
    const TOptionsNebrixTemporaires LOptions(o);
    EXPECT_EQ(I->CausesRefusLien(A1, B1), 0);
  }
  EXPECT_TRUE(Liens().empty());
}

// Collecting mode raises the group refusal first, with every group; a test
// leaves the links as they were.
TEST_F(LiensParties, GroupesCommunsAvantLesCours) {
  const uint32_t g1 = Groupe(u"G1", {A1, B1});
  const uint32_t g2 = Groupe(u"G2", {B1, A1});
  // Holds one of the two parts, so it must not be reported. G1 and G2 are, whatever the order of
  // their components or of the parts asked about.
  Groupe(u"G3", {A1});
  // Also a reason to refuse, yet the answer is 0x0004 alone and the list of common courses stays
  // empty: the groups decide before the courses are reported.
  Cours({A1, B1});
  EXPECT_EQ(I->CausesRefusLien(A1, B1), 0x0004);
  std::vector<uint32_t> LSimultanes, LCommuns, LGroupes;
  EXPECT_EQ(I->DiagnostiquerLien(B1, A1, LSimultanes, LCommuns, LGroupes), 0x0004);
  EXPECT_EQ(LGroupes, (std::vector<uint32_t>{g1, g2}));
  EXPECT_TRUE(LCommuns.empty());
  EXPECT_TRUE(Liens().empty());
}

// A substitute holding both parts: refused without forcing (cause 0x0040
// alone); with forcing the link is made and the substitute loses its
// weeks, a historical course is deleted over them.
TEST_F(LiensParties, SubstitutsGenantsForcesOuRefuses) {
  const uint32_t r = Cours({A1, B1}, TypeStatutCours::EnseignementRemplacement);
  EXPECT_EQ(I->CausesRefusLien(A1, B1), 0x0040);
  EXPECT_NE(Leve([&] { G->LierLesParties(A1, B1, false, false); }).find("substitution en commun"),
            std::string::npos);
  // The refused attempts have asked nothing of the substitutes service.
  EXPECT_TRUE(Journal.empty());
  // With forcing, the same course is both the one that loses its weeks and the one named as the
  // cause, so r appears twice in the line. The link is then stored as two records.
  G->LierLesParties(A1, B1, false, true);
  EXPECT_EQ(Liens().size(), 2u);
  EXPECT_EQ(Journal, std::vector<std::string>{"enlever " + N(r) + " [1..4] par " + N(r)});
  Journal.clear();
  // A historical course goes to its own service instead of the substitutes one. Other parts are
  // used, as A1 and B1 are already linked.
  const uint32_t h = Cours({A2, B2}, TypeStatutCours::EnseignementHistorique);
  G->LierLesParties(A2, B2, false, true);
  EXPECT_EQ(Journal,
            std::vector<std::string>{"historique " + N(h) + " [1..4] par " + N(h) + " conservée"});
}

// --- Default links.

TEST_F(LiensParties, LiensParDefautSelonLesPartitions) {
  // A1 is linked to the parts of the other partition, B1 and B2, and not to A2 of its own. Two
  // links make four records.
  G->RetablirLesLiensParDefautDeLaPartie(A1, false);
  EXPECT_EQ(Liens(), (std::vector<std::tuple<uint32_t, uint32_t, bool>>{
                         {A1, B1, false}, {A1, B2, false}, {B1, A1, false}, {B2, A1, false}}));
  // A link it must not have goes.
  LierDirectement(A2, A1, false);
  G->RetablirLesLiensParDefautDeLaPartie(A1, false);
  EXPECT_EQ(Liens().size(), 4u);

  struct TCas {
    const char* Nom;
    TypeGenreGenerationAutomatiquePartie Genre;
    bool Gaev;
    bool UnePartition;
    size_t NbLiens;
    bool Obligatoire;
  };
  // Four records mean a link with each of Y1 and Y2, in both directions. P2 shares the partition
  // of P and adds none. With a single partition there is no part to link with, so nothing is
  // created and nothing is refused.
  const TCas LCas[] = {
      {"vie scolaire, autre partition non GAEV", GAPMalveroNonGAEV, false, false, 0, false},
      {"partition GAEV", GAPAucun, true, false, 4, true},
      {"vie scolaire et GAEV", GAMalveroGAEV, true, false, 4, true},
      {"une seule partition", GAPAucun, false, true, 0, false},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    // Each row gets a class of its own, so the links of earlier rows don't count. The temporary
    // text lives until Classe returns, and Classe has copied it into the record by then.
    const uint32_t LClasse = Classe(U(std::string("C ") + k.Nom).c_str());
    const uint32_t x = Partition_(LClasse, u"X", k.Gaev);
    const uint32_t p = Partie(LClasse, x, u"P", k.Genre);
    Partie(LClasse, x, u"P2");
    if (!k.UnePartition) {
      const uint32_t y = Partition_(LClasse, u"Y");
      Partie(LClasse, y, u"Y1");
      Partie(LClasse, y, u"Y2");
    }
    const size_t LAvant = Liens().size();
    G->RetablirLesLiensParDefautDeLaPartie(p, false);
    const auto LApres = Liens();
    EXPECT_EQ(LApres.size() - LAvant, k.NbLiens);
    for (const auto& [p1, p2, o] : LApres) {
      // The list also holds links of the earlier rows, so only those that touch p are compared
      // with this row's flag.
      if (p1 == p || p2 == p) {
        EXPECT_EQ(o, k.Obligatoire);
      }
    }
  }
}

// The test of several parts reports each failing one; nothing changes.
TEST_F(LiensParties, TestDesLiensParDefautDeTroisParties) {
  // This shared course is what keeps A1 and B1 apart. A2 is in no course, so its default links can
  // be made and it gets no entry in the dictionary: two entries for three parts.
  const uint32_t c = Cours({A1, B1});
  const auto LAvant = Liens();
  TDictionnaireErreursLiensDefaut d;
  // The service takes the pointer itself, so a variable is needed to pass it. A null pointer is
  // refused with a message, as checked further down.
  TDictionnaireErreursLiensDefaut* LDictionnaire = &d;
  // The first and the third fail, on each other.
  const uint32_t LParties[] = {A1, A2, B1};
  EXPECT_FALSE(I->TesterLiensParDefautDesParties(LParties, LDictionnaire));
  ASSERT_EQ(d.Erreurs.size(), 2u);
  ASSERT_EQ(d.Erreurs[A1].size(), 1u);
  // The entry of A1 names B1 as the part it could not be linked with, and the entry of B1 names
  // A1: one obstacle is reported from both sides.
  const TypeInfosErreurRetablissementLiensDefaut& e = d.Erreurs[A1][0];
  EXPECT_EQ(e.NumeroPartieNonLiee, B1);
  EXPECT_TRUE(e.GenresErreurs.Contient(TERD_CoursGenants));
  EXPECT_FALSE(e.GenresErreurs.Contient(TERD_SubstitusGenants));
  EXPECT_EQ(e.CoursGenants, std::vector<uint32_t>{c});
  ASSERT_EQ(d.Erreurs[B1].size(), 1u);
  EXPECT_EQ(d.Erreurs[B1][0].NumeroPartieNonLiee, A1);
  EXPECT_EQ(Liens(), LAvant);
  TDictionnaireErreursLiensDefaut* LNul = nullptr;
  EXPECT_EQ(Leve([&] { I->TesterLiensParDefautDesParties(LParties, LNul); }),
            "Dictionnaire d'erreurs non instancié");
  // Restoring A1 fails on B1 but keeps the link made with B2.
  EXPECT_EQ(Leve([&] { G->RetablirLesLiensParDefautDeLaPartie(A1, false); }),
            "Impossible de créer les liens par défaut pour la partie (" + N(A1) + " et 0)");
  EXPECT_EQ(Liens(),
            (std::vector<std::tuple<uint32_t, uint32_t, bool>>{{A1, B2, false}, {B2, A1, false}}));
}

// The tests of links are for the server itself: a remote call is refused.
// The weeks a course is looked at for a link: in pupil mode without GAEV
// the cancelled weeks go, the pupils not meeting there.
TEST_F(LiensParties, SemainesDUnCoursSansSesAnnulationsEnModeEleves) {
  // The course runs over weeks 1 to 4 and is cancelled in week 2. Week 5 is asked about as well,
  // and drops out in each row because the course isn't there.
  const uint32_t c = Cours({A1});
  TypeAnnulationCours a;
  Base->XiAnnulationCours()->ValeursParDefaut(a);
  a.NumeroCours = c;
  a.GenreCauseAnnulation = cacManuelle;
  a.DomaineAnnulation = Semaines({2});
  Refs.Creer(Base->XiAnnulationCours(), a);
  struct TCas {
    const char* Nom;
    bool ModeEleves, GAEV;
    TypeDomaine Attendu;
  };
  // Pupil mode takes week 2 away and leaves 1, 3 and 4. With a GAEV part the cancelled week counts
  // again, even in pupil mode.
  const TCas LCas[] = {
      {"a link of records", false, false, Semaines({1, 2, 3, 4})},
      {"pupil mode", true, false, Semaines({1, 3, 4})},
      {"pupil mode with a GAEV part", true, true, Semaines({1, 2, 3, 4})},
  };
  for (const TCas& x : LCas) {
    SCOPED_TRACE(x.Nom);
    TContexteAnalyseLien LContexte;
    LContexte.Semaines = Semaines({1, 2, 3, 4, 5});
    LContexte.Options.ModeEleves = x.ModeEleves;
    LContexte.GAEV = x.GAEV;
    EXPECT_EQ(SemainesCoursPourLien(&*Base, LContexte, c, Semaines({1, 2, 3, 4, 5})).ToString(),
              x.Attendu.ToString());
  }
}

TEST_F(LiensParties, TestsDesLiensRefusesADistance) {
  TypeOctets LReponse;
  EXPECT_EQ(Leve([&] {
              // The other tests call this interface in process through I. Here it is reached by
              // the remote path of the proxies, which refuses it for this kind of service.
              Proxies.InvoquerViaProxy(IServiceIntegriteGestionParties::IID, 4, LReponse, {}, {},
                                       nullptr);
            }),
            "L'invocation à distance n'est pas autorisée pour ce type de service");
}

// Over the wire the links need "Base.Modifier": a consultation connection
// cannot link two parts, a modification one can.
TEST(LiensPartiesDistants, ConsultationNePeutPasLier) {
  essai_structure::TEcoleEssai E;
  essai_structure::InscrireDouble<IServiceRelationPartiesDeClasse,
                                  essai_structure::TRelationsPartiesDeClasseEssai>(
      &E.Proxies, &*E.Base, &E.Journal);
  TypeClasse k;
  E.Base->XiClasse()->ValeursParDefaut(k);
  k.Nom = u"6A";
  const uint32_t K = E.Refs.Creer(E.Base->XiClasse(), k);
  // Creates a partition for each part, so the two parts made below lie in different partitions of
  // one class and break no rule of a link.
  auto Partie = [&](const char16_t* ANomPartition, const char16_t* ANom) {
    TypePartition x;
    E.Base->XiPartition()->ValeursParDefaut(x);
    x.Nom = ANomPartition;
    x.NumeroClasse = K;
    TypePartieDeClasse p;
    E.Base->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = K;
    p.NumeroPartition = E.Refs.Creer(E.Base->XiPartition(), x);
    // Returns the Ident and not the number, because the callers below send it over the connection.
    // LierLesParties is given these values, never the local numbers.
    return E.Base->XiPartieDeClasse()->GetIdent(E.Refs.Creer(E.Base->XiPartieDeClasse(), p));
  };
  const uint32_t a = Partie(u"A", u"A1"), b = Partie(u"B", u"B1");
  using essai_structure::TConnexion;
  {
    essai_structure::TAppelantServicePropre<IServiceGestionParties, TServiceGestionParties>
        LLecteur(E, TConnexion::Consultation);
    EXPECT_NE(Refus([&] { LLecteur->LierLesParties(a, b, false, false); }).find("refusé"),
              std::string::npos);
    EXPECT_NE(Refus([&] {
                // The version for several parts goes through its own entry point, so its right is
                // checked separately.
                LLecteur->LierLaPartieAuxParties(a, std::vector<uint32_t>{b}, false, false,
                                                 OOT_AnnulerSiErreur);
              }).find("refusé"),
              std::string::npos);
  }
  // Looked at before the second connection is opened, so the two records counted at the end can
  // come from the permitted call alone.
  EXPECT_EQ(E.Base->XiRelationPartiesDeClasse()->NbArticles(), 0);
  essai_structure::TAppelantServicePropre<IServiceGestionParties, TServiceGestionParties>
      LModifieur(E, TConnexion::Modification);
  EXPECT_EQ(Refus([&] { LModifieur->LierLesParties(a, b, false, false); }), "(rien)");
  EXPECT_EQ(E.Base->XiRelationPartiesDeClasse()->NbArticles(), 2);
}

}  // namespace essai_liens_parties
}  // namespace tessaron
