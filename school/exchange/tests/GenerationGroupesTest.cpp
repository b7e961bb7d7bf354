// The final groups of the courses and the pre-processing of the exports:
// which courses qualify and through which service each gets its group, as a
// table; the son's prefix and subject; a step that fails half-way rolled
// back whole and journalled while the next steps run; the locks given back.
// The services are doubles that write the tables as the services will.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/systeme/TraceSimple.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/engine/AssociationCardinalString.h"
#include "school/exchange/AuxImportExport.h"
#include "school/exchange/ExportTables.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/structure/ServiceSco_GestionGroupe.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursComplexe.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"

namespace tessaron {
namespace {

// Short form used to build the journal's lines and the expected ones, so both write numbers alike.
std::string N(uint32_t ANumero) {
  return std::to_string(ANumero);
}

// The calls, in order; a call named in Echecs raises after it is noted.
struct TJournalGeneration {
  std::vector<std::string> Appels;
  std::set<std::string> Echecs;
  // A refusal is returned as a value, whereas Echecs and RefusSubstitut make the double raise; the
  // code under test has to cope with both.
  std::set<uint32_t> RefusRemplacement;  // courses whose group replacement is refused
  bool RefusSubstitut = false;
  // A course that is not listed gets 0, which stands for no final group.
  std::map<uint32_t, uint32_t> Finals;  // course -> final group
  // Counts of batches still open: each suspension or lock adds one and each release takes one
  // away, so 0 at the end means that they were balanced.
  int32_t FairePlace = 0, Compactage = 0;
  std::vector<std::string> VerrousPendant;  // the locked weeks at each change
  void Noter(const std::string& AAppel) {
    // The line is added before the exception, so a call that fails still shows in the journal.
    Appels.push_back(AAppel);
    if (Echecs.contains(AAppel)) throw Exception(u"refusé par le double");
  }
  // Picks the lines that begin with the prefix and keeps their order, so a test can look at one
  // service without listing the calls to the others.
  std::vector<std::string> De(const std::string& APrefixe) const {
    std::vector<std::string> r;
    for (const std::string& a : Appels)
      if (a.starts_with(APrefixe)) r.push_back(a);
    return r;
  }
};

// Base of the four service doubles. It holds plain pointers to the fixture's base and journal and
// frees neither. A double writes real rows in the base, so the code under test reads back the
// effect of its own calls, and the tests can check the tables as well as the journal.
class TDoubleGeneration : public TObjetInterfacable {
 public:
  TS_CLASSE(TDoubleGeneration, TObjetInterfacable)
  TDoubleGeneration(TBaseXiSco* ABase, TJournalGeneration* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}

 protected:
  // A relation of ACours to the resource, copied from one of its own.
  void AjouterRelation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                       const TypeDomaine& ADomaine) {
    TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
    // The course must already have a relation, because the new row starts as a copy of the first
    // one found and changes just the kind, resource and weeks; its other fields thus hold values
    // that the table has already accepted.
    const std::vector<uint32_t> l = t->ListerRelationsDuCours(ACours);
    ASSERT_FALSE(l.empty());
    TypeRelationCoursRessource r = t->Article(l.front());
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    t->CreerArticle(r);
  }
  void NoterVerrous() {
    // Read at the very moment of a change, because the locks are put back afterwards and the final
    // state could not show that they had been lifted.
    J->VerrousPendant.push_back(
        VersUtf8(B->ParametresConfiguration()->GetDomaineVerrouSemaines().ToString()));
  }
  TBaseXiSco* B;
  TJournalGeneration* J;
};

// The course service: resources replaced or added in the relation table,
// the split of the potential weeks into a copy, the compaction batch counted.
class TCoursGenerationEssai : public TDoubleGeneration, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TCoursGenerationEssai, TDoubleGeneration)
  TS_INTERFACES(IServiceCours)
  using TDoubleGeneration::TDoubleGeneration;
  void SuspendreCompactage() override {
    // The counter moves before the call is noted, so it stays right even if Noter raises.
    ++J->Compactage;
    J->Noter("Suspendre");
  }
  void ReprendreCompactage() override {
    --J->Compactage;
    J->Noter("Reprendre");
  }
  TypeRefus Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                        const TypeModeAuto&, uint32_t& ANouveau) override {
    // Noted before anything is written: a split named in Echecs raises with this course still
    // whole.
    J->Noter("Fractionner " + N(ACours));
    ANouveau = 0;
    TypeCours c = B->XiCours()->Article(ACours), d = c;
    // With every week of the course inside ADomaine there is nothing to cut off, and ANouveau
    // stays 0. A course on weeks 1 to 6 asked for 1 to 6 ends here; asked for 1 to 3, it goes on.
    if ((c.DomainePotentiel - TypeDomaine(ADomaine)).EstVide()) return {};
    // The course keeps the weeks it shares with ADomaine and the copy takes the others. With weeks
    // 1 to 6 and a domain of 1 to 3, the course is left with 1 to 3 and the copy with 4 to 6, so
    // no week is lost or doubled.
    c.DomainePotentiel.Intersecter(TypeDomaine(ADomaine));
    d.DomainePotentiel.EnleverDomaine(TypeDomaine(ADomaine));
    B->XiCours()->Modifier(ACours, c);
    // The course's row alone is copied here; its relations stay attached to the original.
    ANouveau = B->XiCours()->CreerArticle(d);
    return {};
  }
  TypeRefus ModifierRessourceCours(uint32_t ACours, const TypeGenreRessource& AGenre,
                                   uint32_t ARemplacee, uint32_t ARemplacante,
                                   const TypeDomaineHebdomadaire& ADomaine,
                                   const TypeOptionsModifRessource&) override {
    J->Noter("Cours " + N(ACours) + " " + N(ARemplacee) + ">" + N(ARemplacante));
    NoterVerrous();
    // The refusal comes after the note and before the first write, so the journal shows the
    // attempt while the relations stay as they were.
    if (J->RefusRemplacement.contains(ACours)) return TypeRefus{CODE_REFUS_FRACTIONNEMENT};
    TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
    // A replaced number of 0 means an addition: nothing is searched for, and the new resource is
    // attached over the weeks given.
    if (!ARemplacee) {
      AjouterRelation(ACours, AGenre, ARemplacante, TypeDomaine(ADomaine));
      return {};
    }
    // Tells whether the replacement already serves the course. With G1 and G2 both to become F,
    // the first call renames G1's relation to F; the second finds F there and deletes G2's, so the
    // course ends with F once. It is read before the loop because, read inside, it would turn true
    // after the first renaming and a resource with two relations would lose the second.
    const bool LDejaLa =
        !t->ListerRelationsDuCoursEtRessource(ACours, AGenre, ARemplacante).empty();
    for (uint32_t r : t->ListerRelationsDuCoursEtRessource(ACours, AGenre, ARemplacee)) {
      if (LDejaLa) {
        t->Supprimer(r);
        continue;
      }
      TypeRelationCoursRessource e = t->Article(r);
      e.NumeroRessource = ARemplacante;
      t->Modifier(r, e);
    }
    return {};
  }
};

// Answers for the final groups from the table that the test filled, and notes what it was asked.
class TCoursComplexeGenerationEssai : public TDoubleGeneration,
                                      public TNonApplicable_IServiceCoursComplexe {
 public:
  TS_CLASSE(TCoursComplexeGenerationEssai, TDoubleGeneration)
  TS_INTERFACES(IServiceCoursComplexe)
  using TDoubleGeneration::TDoubleGeneration;
  uint32_t ChercherGroupeFinalCours(const TypeDateEffet&, uint32_t ACours, const UString& APrefixe,
                                    uint32_t AMatiere) override {
    // The prefix is put in quotes so that an empty one can be seen: a plain course gives a line
    // such as Final 12 '' 0, where 0 means that no subject is asked for.
    J->Noter("Final " + N(ACours) + " '" + VersUtf8(APrefixe) + "' " + N(AMatiere));
    const auto i = J->Finals.find(ACours);
    return i == J->Finals.end() ? 0 : i->second;
  }
};

// Implements the whole interface by hand. The two methods that the generation is not expected to
// call raise, rather than return a number that a test could take for a result.
class TGestionGroupeGenerationEssai : public TDoubleGeneration,
                                      public virtual IServiceGestionGroupe {
 public:
  TS_CLASSE(TGestionGroupeGenerationEssai, TDoubleGeneration)
  TS_INTERFACES(IServiceGestionGroupe)
  using TDoubleGeneration::TDoubleGeneration;
  uint32_t AjouterUneComposanteAuGroupe(const TypeDateEffet&, const TypeDateEffet&, uint32_t,
                                        uint32_t, const TypeGenreRessource&, bool, bool) override {
    throw EOperationNonApplicable(u"non attendu");
  }
  uint32_t SupprimerUneComposanteDuGroupe(const TypeDateEffet&, uint32_t, uint32_t,
                                          const TypeGenreRessource&, bool, bool, bool, bool,
                                          bool) override {
    throw EOperationNonApplicable(u"non attendu");
  }
  uint32_t AjouterGroupeACoursHistoriqueDeMemesComposantes(uint32_t ACours,
                                                           const TypeDomaine& ADomaine,
                                                           uint32_t AGroupe) override {
    // Attaches the group to the same course over the weeks received and returns that course's
    // number, so in this double the history is extended in place and no new course appears.
    J->Noter("Historique " + N(ACours) + " " + N(AGroupe));
    AjouterRelation(ACours, TypeGenreRessource::Groupe, AGroupe, ADomaine);
    return ACours;
  }
};

// Stands for the substitution service: it counts the locks on the make-room updates and can play a
// lack of room.
class TSubstitutGenerationEssai : public TDoubleGeneration,
                                  public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutGenerationEssai, TDoubleGeneration)
  TS_INTERFACES(IServiceSubstitut)
  using TDoubleGeneration::TDoubleGeneration;
  void VerrouillerMajAnnulationsPourFairePlace() override { ++J->FairePlace; }
  void DeverrouillerMajAnnulationsPourFairePlace() override { --J->FairePlace; }
  uint32_t ModifierRessourceSubstitut(uint32_t ACours, const TypeGenreRessource& AGenre, uint32_t,
                                      uint32_t ARemplacante, uint32_t, const TypeDomaine&,
                                      const TypeDomaine& ADomaine, uint32_t, uint32_t,
                                      const TypeForcageSubstitut&,
                                      const TypeOptionsModifRessourceSubstitut&) override {
    J->Noter("Substitut " + N(ACours) + " " + N(ARemplacante));
    // Raised after the note and before the relation is added: the attempt can be seen and this
    // call leaves the course's relations alone. The message is the one looked for in the trace
    // file.
    if (J->RefusSubstitut) throw EErreurPoseSubstitutFairePlace(u"Pas de place");
    AjouterRelation(ACours, AGenre, ARemplacante, ADomaine);
    return ACours;
  }
};

// Carries a double to the code under test. The service is handed over by SetService in Inscrire,
// and Invoquer has an empty body because these tests send no serialised call.
class TProxyDoubleGeneration : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyDoubleGeneration, TProxyServiceInvocable)
  explicit TProxyDoubleGeneration(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// Holds a small school in which each group's make-up is known, and the doubles that act on it.
// Tests add their courses, say in J which final groups exist and which calls fail, run the
// generation, then read the journal and the relation table.
class GenerationGroupes : public essai::DossierEssai {
 protected:
  GenerationGroupes() {
    // The base gets the address of the list, so the services registered next are found through it.
    TSetupBaseXi::SetListeProxies(&*B, &Proxies);
    Inscrire<IServiceCours, TCoursGenerationEssai>();
    Inscrire<IServiceCoursComplexe, TCoursComplexeGenerationEssai>();
    Inscrire<IServiceGestionGroupe, TGestionGroupeGenerationEssai>();
    Inscrire<IServiceSubstitut, TSubstitutGenerationEssai>();
    // The course's rows serve every other record's references.
    const TypeCours c = B.CoursValide();
    Refs.Utiliser(B->XiMatiere(), c.NumeroMatiere);
    Refs.Utiliser(B->XiAlternance(), c.NumeroAlternance);
    Refs.Utiliser(B->XiPonderation(), c.NumeroPonderation);
    // Two establishments, one principal and one secondary, so that the filters have something to
    // leave out.
    TypeEtablissementBase e;
    B->XiEtablissementBase()->ValeursParDefaut(e);
    e.Rang = Et_Principal;
    E1 = Refs.Creer(B->XiEtablissementBase(), e);
    e.Rang = Et_Secondaire;
    E2 = Refs.Creer(B->XiEtablissementBase(), e);
    // C1 and C2 belong to the first establishment, CAutre to the second; the groups below take
    // their establishment from these classes.
    C1 = Classe(u"C1", E1);
    C2 = Classe(u"C2", E1);
    CAutre = Classe(u"C3", E2);
    TypePartieDeClasse p;
    B->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = u"P1";
    p.NumeroClasse = C1;
    P1 = Refs.Creer(B->XiPartieDeClasse(), p);
    // G1 and G2 each hold one whole class, GP the part P1 of C1, and G3 the class of the other
    // establishment. F joins C1 and C2 and is the answer given whenever a course has a final
    // group.
    G1 = Groupe(u"G1", {{TypeGenreRessource::Classe, C1}});
    G2 = Groupe(u"G2", {{TypeGenreRessource::Classe, C2}});
    GP = Groupe(u"GP", {{TypeGenreRessource::PartieDivision, P1}});
    G3 = Groupe(u"G3", {{TypeGenreRessource::Classe, CAutre}});
    F = Groupe(u"Final", {{TypeGenreRessource::Classe, C1}, {TypeGenreRessource::Classe, C2}});
    // Weeks 5 and 6 start out locked. Without a lock, the tests could not tell a generation that
    // lifts the locks and restores them from one that ignores them.
    B->ParametresConfiguration()->SetDomaineVerrouSemaines(Domaine(u"[5..6]"));
  }
  ~GenerationGroupes() override {
    // The base lets go of the list before it is emptied. Emptying here, while B and J still exist,
    // matters because the doubles point to both, and J is destroyed before Proxies.
    TSetupBaseXi::SetListeProxies(&*B, nullptr);
    Proxies.Vider();
  }

  static TypeDomaine Domaine(const char16_t* ATexte) {
    TypeDomaine d;
    // A text that cannot be read fails the test here, with the text in the message, rather than
    // later through a wrong set of weeks.
    EXPECT_TRUE(d.FromString(ATexte)) << VersUtf8(ATexte);
    return d;
  }
  uint32_t Classe(const char16_t* ANom, uint32_t AEtablissement) {
    TypeClasse k;
    B->XiClasse()->ValeursParDefaut(k);
    k.Nom = ANom;
    k.NumeroEtablissementBase = AEtablissement;
    return Refs.Creer(B->XiClasse(), k);
  }
  uint32_t Groupe(const char16_t* ANom,
                  std::vector<std::pair<TypeGenreRessource, uint32_t>> AComposantes) {
    TypeGroupe g;
    B->XiGroupe()->ValeursParDefaut(g);
    // Both name fields get the same text, so a test can recognise the group whichever of the two
    // is read.
    g.NomKIV = ANom;
    g.NomMALVERO = ANom;
    const uint32_t n = Refs.Creer(B->XiGroupe(), g);
    // The group's make-up lives in its own relation rows: one is created for each component.
    for (auto [LGenre, LComposante] : AComposantes) {
      TypeRelationGroupeComposante r;
      B->XiRelationGroupeComposante()->ValeursParDefaut(r);
      r.NumeroGroupe = n;
      r.NumeroComposante = LComposante;
      r.GenreComposante = LGenre;
      Refs.Creer(B->XiRelationGroupeComposante(), r);
    }
    return n;
  }
  // A course with its relations over the whole year.
  uint32_t Cours(std::vector<std::pair<TypeGenreRessource, uint32_t>> ARessources,
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
    TypeCours c = B.CoursValide();
    c.StatutCours = AStatut;
    // The defaults describe a plain teaching course without a father, so a test names just what
    // makes its own course different.
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    // The course may fall in any week of the school year, and its relations below cover the same
    // weeks. A test that needs several sets of weeks changes both afterwards.
    c.DomainePotentiel = B->ParametresAnnee()->GetDomaineAnneeScolaire();
    const uint32_t n = B->XiCours()->CreerArticle(c);
    for (auto [LGenre, LRessource] : ARessources) Relation(n, LGenre, LRessource);
    return n;
  }
  // A null domain means the whole school year; otherwise the weeks are copied from the pointer
  // during the call, so the address of a local variable will do.
  uint32_t Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                    const TypeDomaine* ADomaine = nullptr) {
    TypeRelationCoursRessource r;
    B->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine ? *ADomaine : B->ParametresAnnee()->GetDomaineAnneeScolaire();
    return Refs.Creer(B->XiRelationCoursRessource(), r);
  }
  // The result is a set, so it tells which groups the course has and not through how many
  // relations.
  std::set<uint32_t> GroupesDuCours(uint32_t ACours) {
    std::set<uint32_t> r;
    TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
    for (uint32_t n : t->ListerRelationsDuCoursDeGenre(ACours, TypeGenreRessource::Groupe))
      r.insert(t->Article(n).NumeroRessource);
    return r;
  }
  // Every course with its weeks and status: what a split changes.
  std::string EmpreinteCours() {
    // One text stands for all the courses: a new row, changed weeks or another status each alter
    // it, so comparing two of these texts shows whether a step was undone entirely. Relations are
    // not part of it.
    std::string r;
    for (uint32_t n : B->XiCours()->GetNumerosArticles())
      if (const TypeCours* c = B->XiCours()->TrouverArticle(n))
        r += N(n) + ":" + VersUtf8(c->DomainePotentiel.ToString()) + ":" +
             N(uint32_t(c->StatutCours)) + ";";
    return r;
  }
  // Runs the generation over the school year for the courses given, in their order. What comes
  // back is the list of final groups found, which can repeat a group, while the effect on the
  // courses is read from the tables.
  std::vector<uint32_t> Generer(const std::vector<uint32_t>& ACours, uint8_t AMode,
                                uint32_t AEtablissement = 0) {
    std::vector<uint32_t> r;
    TAuxImportExport::GenererGroupesCours(&*B, ACours, true, AMode, AEtablissement,
                                          B->ParametresAnnee()->GetDomaineAnneeScolaire(), r);
    return r;
  }

  // B comes first, so it is built before the members that work on it and destroyed after them.
  TBaseScoEssai B;
  TReferencesRequisesEssai Refs;
  TListeProxiesServicesInvocables Proxies;
  TJournalGeneration J;
  uint32_t E1 = 0, E2 = 0, C1 = 0, C2 = 0, CAutre = 0, P1 = 0;
  uint32_t G1 = 0, G2 = 0, GP = 0, G3 = 0, F = 0;

 private:
  template <class I, class S>
  void Inscrire() {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyDoubleGeneration>(I::IID);
    p->SetService(IPtr<IInterface>(Nouveau<S>(&*B, &J)));
    Proxies.AjouterProxy(p);
  }
};

using Cl = std::pair<TypeGenreRessource, uint32_t>;

// Which course qualifies and needs a final group, and which service puts
// it in; the locks are given back after every case.
TEST_F(GenerationGroupes, QualificationEtServiceParStatut) {
  constexpr auto G = TypeGenreRessource::Groupe;
  constexpr auto K = TypeGenreRessource::Classe;
  constexpr auto P = TypeGenreRessource::PartieDivision;
  constexpr auto N_ = TypeStatutCours::EnseignementNormal;
  constexpr auto Simple = TypeParenteCours::CoursSimple;
  // One row of the table: the course to create, the mode to run, and what the journal, the result
  // and the relations must then show.
  struct TCas {
    const char* Nom;
    std::vector<Cl> Ressources;
    TypeStatutCours Statut;
    TypeParenteCours Parente;
    // A set of flags: the loop below tests KGenerationEtablissement with a bitwise and.
    uint8_t Mode;
    // A choice and not a number of the table: 0 asks for E2 and any other value for E1, and it is
    // read only with KGenerationEtablissement. The real numbers are not used here so that each row
    // says just which of the two is meant.
    uint32_t Etablissement;
    bool Final;                     // the complex-course service is asked
    std::vector<std::string> Pose;  // the calls after it ("%c" the course)
    std::set<uint32_t> Groupes;     // the course's groups afterwards
  };
  // A final group is asked for when a group covers something other than the course's own classes
  // taken one by one. Groups G1 and G2 together qualify, and so does the part group GP, but G1
  // with its class C1 does not, nor do classes alone or groups with no class or part. In the rows
  // that qualify, each old group is replaced by F in turn. Substitute and history courses,
  // accepted with KGenerationTousStatuts, then get one more call to the service of their status.
  // Father courses and councils are left alone.
  const TCas LCas[] = {
      {"two groups of two classes",
       {{G, G1}, {G, G2}, {K, C1}, {K, C2}},
       N_,
       Simple,
       0,
       0,
       true,
       {"Cours %c " + N(G1) + ">" + N(F), "Cours %c " + N(G2) + ">" + N(F)},
       {F}},
      {"a group of a class part",
       {{G, GP}, {P, P1}, {K, C2}},
       N_,
       Simple,
       0,
       0,
       true,
       {"Cours %c " + N(GP) + ">" + N(F)},
       {F}},
      {"classes without groups", {{K, C1}, {K, C2}}, N_, Simple, 0, 0, false, {}, {}},
      {"one group made of its class", {{G, G1}, {K, C1}}, N_, Simple, 0, 0, false, {}, {G1}},
      {"no class nor part", {{G, G1}, {G, G2}}, N_, Simple, 0, 0, false, {}, {G1, G2}},
      {"father course",
       {{G, G1}, {G, G2}, {K, C1}},
       N_,
       TypeParenteCours::CoursPere,
       1,
       0,
       false,
       {},
       {G1, G2}},
      {"council",
       {{G, G1}, {G, G2}, {K, C1}},
       TypeStatutCours::ConseilDeClasse,
       Simple,
       1,
       0,
       false,
       {},
       {G1, G2}},
      {"substitute without every status",
       {{G, G1}, {G, G2}, {K, C1}},
       TypeStatutCours::EnseignementRemplacement,
       Simple,
       0,
       0,
       false,
       {},
       {G1, G2}},
      {"substitute with every status",
       {{G, G1}, {G, G2}, {K, C1}},
       TypeStatutCours::EnseignementRemplacement,
       Simple,
       KGenerationTousStatuts,
       0,
       true,
       {"Cours %c " + N(G1) + ">" + N(F), "Cours %c " + N(G2) + ">" + N(F), "Substitut %c " + N(F)},
       {F}},
      {"history with every status",
       {{K, C1}, {K, C2}, {G, G1}, {G, G2}},
       TypeStatutCours::EnseignementHistorique,
       Simple,
       KGenerationTousStatuts,
       0,
       true,
       {"Cours %c " + N(G1) + ">" + N(F), "Cours %c " + N(G2) + ">" + N(F),
        "Historique %c " + N(F)},
       {F}},
      {"another establishment's course",
       {{G, G1}, {G, G3}, {K, C1}},
       N_,
       Simple,
       KGenerationEtablissement,
       0 /* E2 below */,
       false,
       {},
       {G1, G3}},
      {"the establishment's course",
       {{G, G1}, {G, G2}, {K, C1}},
       N_,
       Simple,
       KGenerationEtablissement,
       1 /* E1 below */,
       true,
       {"Cours %c " + N(G1) + ">" + N(F), "Cours %c " + N(G2) + ">" + N(F)},
       {F}},
  };
  // Taken before the first case and compared after each one, so a lock lost in one case is not
  // hidden by the next.
  const TypeDomaine LVerrous = B->ParametresConfiguration()->GetDomaineVerrouSemaines();
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The establishment cases: the first is of E1 only, asked for E2.
    const uint32_t LEtablissement =
        c.Mode & KGenerationEtablissement ? (c.Etablissement ? E1 : E2) : 0;
    // Each case creates a new course and the earlier ones remain in the base, but the generation
    // is asked for this one alone.
    const uint32_t LCours = Cours(c.Ressources, c.Statut, c.Parente);
    // A final group is ready even for the cases that must not ask for it: an undue request would
    // then put F in the course and show in both the journal and the groups.
    J.Finals[LCours] = F;
    J.Appels.clear();
    J.VerrousPendant.clear();
    const std::vector<uint32_t> LGroupes = Generer({LCours}, c.Mode, LEtablissement);
    std::vector<std::string> LAttendu;
    // Expected first, since the group must be known before it can be placed. A plain course has no
    // father, so its prefix is empty and its subject 0.
    if (c.Final) LAttendu.push_back("Final " + N(LCours) + " '' 0");
    // The course's number is known only once it has been created, so the table writes %c and the
    // number takes its place here, once in each line.
    for (std::string s : c.Pose) LAttendu.push_back(s.replace(s.find("%c"), 2, N(LCours)));
    EXPECT_EQ(J.Appels, LAttendu);
    EXPECT_EQ(LGroupes, c.Final ? std::vector<uint32_t>{F} : std::vector<uint32_t>{});
    EXPECT_EQ(GroupesDuCours(LCours), c.Groupes);
    // At each replacement the set of locked weeks must be empty, although 5 and 6 were locked
    // before the run; the comparison after the loop shows that they come back.
    for (const std::string& v : J.VerrousPendant)
      EXPECT_EQ(v, VersUtf8(TypeDomaine().ToString())) << "weeks locked meanwhile";
    EXPECT_EQ(B->ParametresConfiguration()->GetDomaineVerrouSemaines(), LVerrous);
    EXPECT_EQ(J.FairePlace, 0);
  }
}

// No final group, a refused replacement, a refused substitute: the course
// is left as it was and the next course still gets its group.
TEST_F(GenerationGroupes, UnRefusNeTouchePasLesAutresCours) {
  // This course is left out of Finals below, so the service answers 0 for it and its two groups
  // must stay.
  const uint32_t LSansFinal = Cours({{TypeGenreRessource::Groupe, G1},
                                     {TypeGenreRessource::Groupe, G2},
                                     {TypeGenreRessource::Classe, C1}});
  const uint32_t LRefuse = Cours({{TypeGenreRessource::Groupe, G1},
                                  {TypeGenreRessource::Groupe, G2},
                                  {TypeGenreRessource::Classe, C1}});
  // Created without a group; the relation to GP added below is what makes it need a final one.
  const uint32_t LSubstitut =
      Cours({{TypeGenreRessource::Classe, C1}, {TypeGenreRessource::Classe, C2}},
            TypeStatutCours::EnseignementRemplacement);
  const uint32_t LBon = Cours({{TypeGenreRessource::Groupe, G1},
                               {TypeGenreRessource::Groupe, G2},
                               {TypeGenreRessource::Classe, C1}});
  // Classes alone need no final group: the substitute gets one through G1.
  Relation(LSubstitut, TypeGenreRessource::Groupe, GP);
  J.Finals = {{LRefuse, F}, {LSubstitut, F}, {LBon, F}};
  // Two kinds of failure in one run: the course service returns a refusal for LRefuse, and the
  // substitution service raises for LSubstitut.
  J.RefusRemplacement = {LRefuse};
  J.RefusSubstitut = true;
  TTraceSimple LTrace(KTracePreparationGroupes, CheminU("groupes.traces"), false, 1, false);
  LTrace.Activer(1);
  // The course that must succeed comes last, so it is reached only if none of the three before it
  // stops the loop.
  const std::vector<uint32_t> LGroupes =
      Generer({LSansFinal, LRefuse, LSubstitut, LBon}, KGenerationTousStatuts);
  LTrace.Desactiver();
  EXPECT_EQ(GroupesDuCours(LSansFinal), (std::set<uint32_t>{G1, G2}));
  EXPECT_EQ(GroupesDuCours(LRefuse), (std::set<uint32_t>{G1, G2}));
  // A single line: once the replacement of G1 is refused, that of G2 is not tried, which would
  // have left the course with one old group and one new one.
  EXPECT_EQ(J.De("Cours " + N(LRefuse)),
            std::vector<std::string>{"Cours " + N(LRefuse) + " " + N(G1) + ">" + N(F)});
  EXPECT_EQ(J.De("Substitut"), std::vector<std::string>{"Substitut " + N(LSubstitut) + " " + N(F)});
  EXPECT_EQ(GroupesDuCours(LBon), std::set<uint32_t>{F});
  // The refused and the substitute courses had their final group found.
  EXPECT_EQ(LGroupes, (std::vector<uint32_t>{F, F, F}));
  const std::string LTraces = Lire("groupes.traces");
  // The line in the trace names the group and the course, so a user can find which substitute was
  // left without its group.
  EXPECT_NE(LTraces.find("Pas de place!!! Groupe " + N(F) + " (Final) dans cours " + N(LSubstitut) +
                         " refusé !!!"),
            std::string::npos)
      << LTraces;
  // The lock on the make-room updates is released even though the substitution raised while it was
  // held.
  EXPECT_EQ(J.FairePlace, 0);
}

// A son asks with its father's precision on its own teacher and the
// father's subject, unless a brother has that subject.
TEST_F(GenerationGroupes, PrefixeEtMatiereDUnFils) {
  TypeProfesseur t;
  B->XiProfesseur()->ValeursParDefaut(t);
  t.Nom = u"Prof";
  const uint32_t T1 = Refs.Creer(B->XiProfesseur(), t);
  t.Nom = u"Autre";
  const uint32_t T2 = Refs.Creer(B->XiProfesseur(), t);
  // The father has T2 before T1, while the sons below have T1 alone. Code that took the father's
  // first teacher instead of the one in common would find the wrong precision.
  const uint32_t LPere = Cours({{TypeGenreRessource::Professeur, T2},
                                {TypeGenreRessource::Professeur, T1},
                                {TypeGenreRessource::Classe, C1}},
                               TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
  TXiRelationCoursRessource* rc = B->XiRelationCoursRessource();
  // A precision on the other teacher first, a secondary one on T1, then
  // the primary one on T1 that counts.
  int32_t LIndice = 0;  // unique with the relation
  // Attaches a named precision to the father's relation with one teacher, over the whole year.
  // That relation must exist, since the first one found is taken.
  auto Precision = [&](uint32_t AProf, TypeFormePrecision AForme, const char16_t* ANom) {
    TypeSaisiePrecision p;
    B->XiSaisiePrecision()->ValeursParDefaut(p);
    p.IndiceGroupePrecision = ++LIndice;
    p.NumeroRelationCoursRessource =
        rc->ListerRelationsDuCoursEtRessource(LPere, TypeGenreRessource::Professeur, AProf)[0];
    p.DomainePrecise = B->ParametresAnnee()->GetDomaineAnneeScolaire();
    p.FormePrecision = AForme;
    p.NomGroupePrecise = ANom;
    Refs.Creer(B->XiSaisiePrecision(), p);
  };
  Precision(T2, fpRessourcePrimaire, u"AUTRE");
  // Any form other than the primary one will do here; the next value is simply a different one.
  Precision(T1, TypeFormePrecision(int(fpRessourcePrimaire) + 1), u"SECOND");
  Precision(T1, fpRessourcePrimaire, u"GR");
  const uint32_t LMatierePere = B->XiCours()->Article(LPere).NumeroMatiere;
  TypeMatiere m;
  B->XiMatiere()->ValeursParDefaut(m);
  m.Code = u"AUT";
  const uint32_t LAutreMatiere = Refs.Creer(B->XiMatiere(), m);
  // The son is created with the subject of a valid course and then given the one asked for. Having
  // G1 and G2 with the class C1, it needs a final group, as in the table above.
  auto Fils = [&](uint32_t AMatiere) {
    const uint32_t n =
        Cours({{TypeGenreRessource::Professeur, T1},
               {TypeGenreRessource::Groupe, G1},
               {TypeGenreRessource::Groupe, G2},
               {TypeGenreRessource::Classe, C1}},
              TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, LPere);
    TypeCours c = B->XiCours()->Article(n);
    c.NumeroMatiere = AMatiere;
    B->XiCours()->Modifier(n, c);
    return n;
  };
  const uint32_t a = Fils(LMatierePere);
  // A brother with another subject, so in the first run the father's subject belongs to one son
  // only and can be passed on.
  const uint32_t LFrere = Fils(LAutreMatiere);
  Generer({a}, 0);
  // Of the three precisions on the father, GR is the one that is both primary and on T1, hence the
  // prefix. The subject is the father's, because no brother of a has it.
  EXPECT_EQ(J.De("Final"), std::vector<std::string>{"Final " + N(a) + " 'GR' " + N(LMatierePere)});

  // A brother now has the father's subject: none is asked.
  TypeCours f = B->XiCours()->Article(LFrere);
  f.NumeroMatiere = LMatierePere;
  B->XiCours()->Modifier(LFrere, f);
  J.Appels.clear();
  // Asked for LFrere this time, whose brother a has had the father's subject from the start. The
  // request therefore drops the subject to 0, while the prefix, which depends on the teacher, is
  // still GR.
  Generer({LFrere}, 0);
  EXPECT_EQ(J.De("Final"), std::vector<std::string>{"Final " + N(LFrere) + " 'GR' 0"});
}

// A course split by weeks, then another whose split raises: step 1 is
// rolled back whole and journalled by number only; the final groups of
// step 3 are still made; the compaction batch, the make-room updates and
// the locked weeks are all given back.
TEST_F(GenerationGroupes, EtapeEchoueeAnnuleeEntiereEtLaSuiteContinue) {
  TypeCalendrier k;
  B->XiCalendrier()->ValeursParDefaut(k);
  k.Libelle = u"Essai";
  k.Rang = 99;
  const uint32_t LCalendrier = Refs.Creer(B->XiCalendrier(), k);
  // Group G1 on every week, G2 on weeks 1..3 only: two sets of weeks.
  auto CoursEnDeux = [&] {
    // Created without relations, because the default ones would cover the whole year; the weeks
    // are narrowed first and the two groups then attached with their own.
    const uint32_t n = Cours({});
    TypeCours c = B->XiCours()->Article(n);
    c.NumeroCalendrier = LCalendrier;
    c.DomainePotentiel = Domaine(u"[1..6]");
    B->XiCours()->Modifier(n, c);
    const TypeDomaine LTout = Domaine(u"[1..6]"), LDebut = Domaine(u"[1..3]");
    // Weeks 1 to 3 have G1 and G2, weeks 4 to 6 have G1 alone, so the course cannot have a single
    // set of groups unless it is split between weeks 3 and 4.
    Relation(n, TypeGenreRessource::Groupe, G1, &LTout);
    Relation(n, TypeGenreRessource::Groupe, G2, &LDebut);
    return n;
  };
  const uint32_t a = CoursEnDeux(), b = CoursEnDeux();
  // Has nothing to split, and so shows whether the later step still runs after the first one
  // failed.
  const uint32_t LAvecFinal = Cours({{TypeGenreRessource::Groupe, G1},
                                     {TypeGenreRessource::Groupe, G2},
                                     {TypeGenreRessource::Classe, C1}});
  J.Finals[LAvecFinal] = F;
  // a is created before b and split before it, so the failure comes when a's split is already
  // written and there is something to undo.
  J.Echecs = {"Fractionner " + N(b)};
  // Taken after all the courses are created, so the only changes it can reveal are those of the
  // preparation.
  const std::string LAvant = EmpreinteCours();
  const TypeDomaine LVerrous = B->ParametresConfiguration()->GetDomaineVerrouSemaines();

  TTraceSimple LTrace(KTracePreparationGroupes, CheminU("groupes.traces"), false, 1, false);
  LTrace.Activer(1);
  auto LNoms = Nouveau<TAssociationCardinalString>(UString(), false);
  TAuxImportExport::PreparerLesGroupes(&*B, 0, *LNoms, false);
  LTrace.Desactiver();

  // a's last weeks split off, the rest asked of its copy, then b raises.
  const std::vector<std::string> LSplits = J.De("Fractionner");
  // One call for a, one for its copy, one for b. Only the ends are compared below, since the
  // copy's number is not known beforehand. The size is asserted first, because an empty list has
  // neither front nor back.
  ASSERT_EQ(LSplits.size(), 3u);
  EXPECT_EQ(LSplits.front(), "Fractionner " + N(a));
  EXPECT_EQ(LSplits.back(), "Fractionner " + N(b));
  EXPECT_EQ(EmpreinteCours(), LAvant) << "a's split is undone with the step";
  // The group is in place although step 1 failed, so the rollback of one step does not stop or
  // undo a later one.
  EXPECT_EQ(GroupesDuCours(LAvecFinal), std::set<uint32_t>{F});
  const std::string LTraces = Lire("groupes.traces");
  EXPECT_NE(LTraces.find("étape 1 annulée (3 cours)"), std::string::npos) << LTraces;
  // The trace must name no other step: the ones that went well write no cancellation.
  EXPECT_EQ(LTraces.find("étape 2"), std::string::npos) << LTraces;
  EXPECT_EQ(LTraces.find("étape 3"), std::string::npos) << LTraces;
  EXPECT_EQ(LTraces.find("G1"), std::string::npos) << "numbers only";
  // Three splits but a single suspension, so the batch is opened once and shared by the splits.
  EXPECT_EQ(J.De("Suspendre").size(), 1u);
  EXPECT_EQ(J.Compactage, 0) << "the batch begun by the split is ended";
  // The release is the very last call made to the services, after the final groups have been
  // placed, so compaction does not start again in the middle of the preparation.
  EXPECT_EQ(J.Appels.back(), "Reprendre");
  EXPECT_EQ(J.FairePlace, 0);
  EXPECT_EQ(B->ParametresConfiguration()->GetDomaineVerrouSemaines(), LVerrous);
}

// The export's preparation also gives final groups to the courses of every
// status (its own generation), which the pre-processing leaves to normal
// ones; with the filter, only the establishment's groups are named.
TEST_F(GenerationGroupes, PreparationDeLExport) {
  // Has the groups that call for a final one, so its status alone explains the different results
  // of the two preparations.
  const uint32_t LHistorique = Cours({{TypeGenreRessource::Groupe, G1},
                                      {TypeGenreRessource::Groupe, G2},
                                      {TypeGenreRessource::Classe, C1}},
                                     TypeStatutCours::EnseignementHistorique);
  J.Finals[LHistorique] = F;
  auto LNoms = Nouveau<TAssociationCardinalString>(UString(), false);
  TAuxImportExport::PreparerLesGroupes(&*B, 0, *LNoms, false);
  // The first preparation must leave this course alone. That is also what keeps G1 and G2 in place
  // for the second one to replace.
  EXPECT_TRUE(J.De("Historique").empty());
  PreparerGroupesExportSco(&*B, 0, *LNoms, false);
  // One line and no more: the course is handled once, even though the export's preparation comes
  // after a first one on the same base.
  EXPECT_EQ(J.De("Historique"),
            std::vector<std::string>{"Historique " + N(LHistorique) + " " + N(F)});
  EXPECT_EQ(J.Compactage, 0);
  EXPECT_EQ(J.FairePlace, 0);
}

// With the filter a group of another establishment gets no export name.
TEST_F(GenerationGroupes, FiltreEtablissementSurLesGroupes) {
  TypePonderation p;
  B->XiPonderation()->ValeursParDefaut(p);
  p.Numerateur = 1;
  p.Denominateur = 1;
  const uint32_t LPonderation = B->XiPonderation()->CreerArticle(p);
  // One course for a group of each establishment: G1 through class C1, and G3 through CAutre. The
  // groups G2, GP and F have no course in this test.
  for (uint32_t g : {G1, G3}) {
    const uint32_t c = Cours({{TypeGenreRessource::Groupe, g}});
    TypeCours e = B->XiCours()->Article(c);
    e.NumeroPonderation = LPonderation;
    B->XiCours()->Modifier(c, e);
  }
  // Without the filter the establishment given, 0, does not matter and both groups are named. With
  // it, E1 keeps G1 and E2 keeps G3, so the filter is tried in both directions.
  for (auto [LFiltre, LEtablissement, LAttendu] :
       {std::tuple{false, 0u, std::set<uint32_t>{G1, G3}}, std::tuple{true, E1, std::set{G1}},
        std::tuple{true, E2, std::set{G3}}}) {
    // A new list for each run, otherwise the names given without the filter would still be there
    // in the filtered runs.
    auto LNoms = Nouveau<TAssociationCardinalString>(UString(), false);
    TAuxImportExport::PreparerLesGroupes(&*B, LEtablissement, *LNoms, LFiltre);
    std::set<uint32_t> LNommes;
    // All five groups are looked up, so a name given to a group that has no course would be
    // noticed too.
    for (uint32_t g : {G1, G2, GP, G3, F})
      if (LNoms->Existe(g)) LNommes.insert(g);
    EXPECT_EQ(LNommes, LAttendu) << LFiltre << " " << LEtablissement;
  }
}

}  // namespace
}  // namespace tessaron
