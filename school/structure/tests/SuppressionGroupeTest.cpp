// The deletions and the merge of groups on a small school: the cascade in
// its order (recording doubles in place of the services it hands rows to,
// and of the course layer's removal), the refusal of a group holding marks,
// the steps undone and the week lock given back after a failure, the
// make-room updates suspended once around an array, the deletion asked by
// the school-life side, the old group's, and the merge of two groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/frame/CoursDeRessource.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualitePublic.h"
#include "school/interfaces/life/ServiceSco_InternetRelationEvenementPublic.h"
#include "school/interfaces/life/ServiceSco_RelationSessionDeStageRessource.h"
#include "school/interfaces/people/ServiceSco_RelationPersonnelRessource.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/interfaces/structure/ServiceSco_Correspondance.h"
#include "school/interfaces/structure/ServiceSco_GestionParties.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_RelationGroupeComposante.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationSessionDeStageRessource.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/people/TableSco_RelationPersonnelRessource.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/TableSco_RelationFamille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Correspondance.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/structure/SuppressionGroupe.h"
#include "school/structure/tests/DoublesSuppressionEssai.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace essai_suppression_groupe {

using essai::Refus;
using essai_structure::TDouble;
constexpr auto G = TypeGenreRessource::Groupe;

// Builds the numbers inside the journal lines. Flags and options are converted to uint32_t on the
// way in, so a true flag reads "1" in the expected texts.
std::string N(uint32_t n) {
  return std::to_string(n);
}
// Joins numbers with commas: {3, 7} gives "3,7" and one number stands alone. An empty list gives
// an empty text, which is why some expected lines have two spaces in a row, as in "normaux
// historiques".
std::string Liste(std::span<const uint32_t> l) {
  std::string s;
  for (uint32_t n : l) s += (s.empty() ? "" : ",") + N(n);
  return s;
}

// A relation service whose array deletion is noted and done in its table.
template <class I, class NA, TXiClientServeur_* (*Table)(TBaseXiSco*)>
class TRelationsEssai : public TDouble, public NA {
 public:
  // NA supplies the rest of interface I, so the array deletion is the one service call this double
  // answers itself. Table is a function turning the base into the table to delete from, which lets
  // one template serve seven relation services.
  TS_CLASSE(TRelationsEssai, TDouble)
  TS_INTERFACES(I)
  TRelationsEssai(TBaseXiSco* ABase, essai_structure::TJournal* AJournal, const char* ANom)
      : TDouble(ABase, AJournal), FNom(ANom) {}
  // Returns a null result once the rows are gone, and deletes straight in the table without the
  // checks a real service could make.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau& o) override {
    // Noted before the rows go. The text matters twice: the cascade test compares it, and
    // UnEchecDefaitTout puts the same line in Echecs to make this call fail, so a change of
    // wording here must be made in those tests too.
    J->Noter(FNom + ".SupprimerTableau " + Liste(l) + " option " + N(o));
    for (uint32_t n : l) Table(B)->Supprimer(n);
    return nullptr;
  }

 private:
  // First word of the journal lines, such as "Famille"; it tells apart the instances of this
  // template.
  std::string FNom;
};

template <class I>
void Double(essai_structure::TEcoleEssai& E, IPtr<IInterface> AService) {
  IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(I::IID);
  p->SetService(AService);
  E.Proxies.SetProxy(I::IID, p);
}

// Makes one relation double and registers it for I. The object is cast to I* before it is wrapped
// as IInterface; the temporary pointer from Nouveau lives until the end of the whole expression,
// so the object still exists when the new pointer is built on it.
template <class I, class NA, TXiClientServeur_* (*Table)(TBaseXiSco*)>
void DoubleRelations(essai_structure::TEcoleEssai& E, const char* ANom) {
  using S = TRelationsEssai<I, NA, Table>;
  Double<I>(E, IPtr<IInterface>(static_cast<I*>(Nouveau<S>(&*E.Base, &E.Journal, ANom).get())));
}

// These references name instances of TableSco, one for each table, so that their address can be
// given as the Table argument of the templates above. They have to be constexpr to serve as
// template arguments.
constexpr auto& Composantes = TableSco<&TBaseXiSco::XiRelationGroupeComposante>;
constexpr auto& Familles = TableSco<&TBaseXiSco::XiRelationFamille>;
constexpr auto& Actualites = TableSco<&TBaseXiSco::XiInternetRelationActualitePublic>;
constexpr auto& Evenements = TableSco<&TBaseXiSco::XiInternetRelationEvenementPublic>;
constexpr auto& Correspondances = TableSco<&TBaseXiSco::XiCorrespondance>;
constexpr auto& SessionsDeStage = TableSco<&TBaseXiSco::XiRelationSessionDeStageRessource>;
constexpr auto& Modifications = TableSco<&TBaseXiSco::XiModificationRessource>;

// The make-room updates' lock and unlock noted; substitutes replaced as
// asked, one refused on demand.
class TSubstitutsEssai : public TDouble, public TNonApplicable_IServiceSubstitut {
 public:
  // The lock and unlock of the make-room updates change nothing here. Their place in the journal
  // is what the tests read, to see which steps run between the two.
  TS_CLASSE(TSubstitutsEssai, TDouble)
  TS_INTERFACES(IServiceSubstitut)
  using TDouble::TDouble;
  void VerrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Verrouiller"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Deverrouiller"); }
  uint32_t ModifierRessourceSubstitut(uint32_t c, const TypeGenreRessource& g, uint32_t a,
                                      uint32_t n, uint32_t, const TypeDomaine&,
                                      const TypeDomaine& d, uint32_t, uint32_t,
                                      const TypeForcageSubstitut&,
                                      const TypeOptionsModifRessourceSubstitut&) override {
    // Noted even when the replacement is then refused. The text is "course old>new": course 12
    // passing from group 5 to group 4 reads "Substitut.ModifierRessource 12 5>4".
    J->Noter("Substitut.ModifierRessource " + N(c) + " " + N(a) + ">" + N(n));
    // A switch that refuses whatever the course, unlike the failures set by a full journal line.
    // It throws before touching the table, so this course keeps its group.
    if (J->Echecs.contains("refus substitut")) throw EOperationNonApplicable(u"pas de place");
    Remplacer(B, c, g, a, n, d);
    return c;
  }
  // The relations of ARemplacee in the course over the weeks go to ARemplacante.
  static void Remplacer(TBaseXiSco* B, uint32_t c, TypeGenreRessource g, uint32_t a, uint32_t n,
                        const TypeDomaine&) {
    // Works on the relation table alone. The weeks are an unnamed parameter and play no part: a
    // relation changes hands whole, with its own DomaineRelation kept. A course without the old
    // resource gives an empty list and nothing is written.
    TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
    for (uint32_t r : t->ListerRelationsDuCoursEtRessource(c, g, a)) {
      // The row is read into a copy, one field is changed and Modifier writes it back, so the
      // course, the genre and the weeks of the relation stay as they were.
      TypeRelationCoursRessource x = t->Article(r);
      x.NumeroRessource = n;
      t->Modifier(r, x);
    }
  }
};

// The normal courses' replacement noted and done, refused on demand.
class TCoursEssai : public TDouble, public TNonApplicable_IServiceCours {
 public:
  // Shares Remplacer with the substitutes' double, so both kinds of course end up with the same
  // change in the relation table and can be checked in the same way.
  TS_CLASSE(TCoursEssai, TDouble)
  TS_INTERFACES(IServiceCours)
  using TDouble::TDouble;
  TypeRefusMultiple ModifierRessources(const TypeDateEffet&, std::span<const uint32_t> l,
                                       const TypeGenreRessource& g, const std::vector<uint32_t>& a,
                                       const std::vector<uint32_t>& n,
                                       const TypeDomaineHebdomadaire& d,
                                       const TypeOptionsModifRessource&) override {
    // The weeks are written as the decimal value of their mask: the weeks 0x00F0 read "semaines
    // 240". The expected text must therefore be built with N(0xF0) and not with the hexadecimal
    // form.
    J->Noter("Cours.ModifierRessources " + Liste(l) + " " + Liste(a) + ">" + Liste(n) +
             " semaines " + N(uint32_t(TypeDomaine(d).Valeur())));
    TypeRefusMultiple r;
    // Here the refusal is returned in the result, where the substitutes' double throws. The merge
    // has to turn both into the same kind of failure, which UnRemplacementRefuseNeChangeRien
    // checks. Nothing has been replaced yet at this point.
    if (J->Echecs.contains("refus cours")) {
      AjouterRefusMultiple(r, CODE_REFUS_COURS_INEXISTANT, 0);
      return r;
    }
    // Reads the first old and the first new resource and no further, so both lists must hold at
    // least one number. The merge of two groups passes one of each, and that pair is applied to
    // every course of the list.
    for (uint32_t c : l) TSubstitutsEssai::Remplacer(B, c, g, a[0], n[0], d);
    return r;
  }
};

class TPersonnelsEssai : public TDouble, public TNonApplicable_IServiceRelationPersonnelRessource {
 public:
  // Written out instead of using TRelationsEssai because this double also overrides Supprimer and
  // Creer. The array deletion keeps the same journal format as the other relation services.
  TS_CLASSE(TPersonnelsEssai, TDouble)
  TS_INTERFACES(IServiceRelationPersonnelRessource)
  using TDouble::TDouble;
  void Supprimer(uint32_t) override {}
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau& o) override {
    J->Noter("Personnel.SupprimerTableau " + Liste(l) + " option " + N(o));
    for (uint32_t n : l) B->XiRelationPersonnelRessource()->Supprimer(n);
    return nullptr;
  }
  // Creates no row, but sets the number to 0 so that the caller does not read an unset variable.
  void Creer(uint32_t, const TypeGenreRessource&, uint32_t, uint32_t& n) override { n = 0; }
};

class TGestionPartiesEssai : public TDouble, public TNonApplicable_IServiceGestionParties {
 public:
  // Notes the two parts and leaves their link row in the table: the tests look at the call, its
  // arguments and its place in the order, not at its effect.
  TS_CLASSE(TGestionPartiesEssai, TDouble)
  TS_INTERFACES(IServiceGestionParties)
  using TDouble::TDouble;
  void DelierLesParties(uint32_t p, uint32_t q) override {
    J->Noter("Parties.Delier " + N(p) + " " + N(q));
  }
};

// The course layer's removal, as registered at start-up: noted with the
// locked weeks it finds, the resource's relations deleted.
class TRetraitNote {
 public:
  // Registering stores a function that keeps the base pointer and a reference to the journal, so
  // this object must go before them. The tests declare it as a local variable, destroyed before
  // the fixture's members.
  explicit TRetraitNote(TBaseXiSco* B, essai_structure::TJournal& J) {
    DefinirRetraitRessourceDesCours([B, &J](TBaseXiSco*, const TRetraitRessource& r) {
      // The last number is 1 when some week is still locked at the time of the call. The fixture
      // starts with locked weeks, so "verrous 0" shows that the deletion emptied the lock before
      // it reached the courses.
      J.Noter("Retrait " + N(r.Ressource) + " vie scolaire " + N(r.ParVieScolaire) + " normaux " +
              Liste(r.Normaux) + " historiques " + Liste(r.Historiques) + " verrous " +
              N(!B->ParametresConfiguration()->GetDomaineVerrouSemaines().EstVide()));
      // Relations are deleted but no course is, not even those listed in Normaux or Historiques.
      // What the deletion wants done with the courses is thus read from the two lists in the
      // journal, and not from the course table.
      TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
      for (uint32_t n : t->ListerRelationsParRessource(r.Ressource, r.Genre)) t->Supprimer(n);
    });
  }
  // Withdraws the function. Without this, the next call would use a base and a journal already
  // destroyed, and the tests that need the course layer absent would still find it.
  ~TRetraitNote() { DefinirRetraitRessourceDesCours(nullptr); }
  // A copy would withdraw the function on its own destruction while the first object still counts
  // on it, hence no copy and no assignment.
  TRetraitNote(const TRetraitNote&) = delete;
  TRetraitNote& operator=(const TRetraitNote&) = delete;
};

class SuppressionGroupe : public ::testing::Test {
 protected:
  // The service is fetched before the doubles are registered, and its later calls still reach
  // them. The constructor then creates the class the components and courses refer to, and sets the
  // week lock the tests expect to find again.
  SuppressionGroupe() : S(E.Service<IServiceGroupe>()), ModeleCours(E.Base.CoursValide()) {
    DoubleRelations<IServiceRelationGroupeComposante,
                    TNonApplicable_IServiceRelationGroupeComposante, &Composantes>(E, "Composante");
    DoubleRelations<IServiceRelationFamille, TNonApplicable_IServiceRelationFamille, &Familles>(
        E, "Famille");
    DoubleRelations<IServiceInternetRelationActualitePublic,
                    TNonApplicable_IServiceInternetRelationActualitePublic, &Actualites>(
        E, "Actualite");
    DoubleRelations<IServiceInternetRelationEvenementPublic,
                    TNonApplicable_IServiceInternetRelationEvenementPublic, &Evenements>(
        E, "Evenement");
    DoubleRelations<IServiceCorrespondance, TNonApplicable_IServiceCorrespondance,
                    &Correspondances>(E, "Correspondance");
    DoubleRelations<IServiceRelationSessionDeStageRessource,
                    TNonApplicable_IServiceRelationSessionDeStageRessource, &SessionsDeStage>(
        E, "SessionDeStage");
    DoubleRelations<IServiceModificationRessource, TNonApplicable_IServiceModificationRessource,
                    &Modifications>(E, "Modification");
    Double<IServiceSubstitut>(E, IPtr<IInterface>(static_cast<IServiceSubstitut*>(
                                     Nouveau<TSubstitutsEssai>(&*E.Base, &E.Journal).get())));
    Double<IServiceCours>(E, IPtr<IInterface>(static_cast<IServiceCours*>(
                                 Nouveau<TCoursEssai>(&*E.Base, &E.Journal).get())));
    Double<IServiceRelationPersonnelRessource>(
        E, IPtr<IInterface>(static_cast<IServiceRelationPersonnelRessource*>(
               Nouveau<TPersonnelsEssai>(&*E.Base, &E.Journal).get())));
    Double<IServiceGestionParties>(E,
                                   IPtr<IInterface>(static_cast<IServiceGestionParties*>(
                                       Nouveau<TGestionPartiesEssai>(&*E.Base, &E.Journal).get())));
    // The rows the course model names serve every other reference too.
    E.Refs.Utiliser(E.Base->XiAlternance(), ModeleCours.NumeroAlternance);
    E.Refs.Utiliser(E.Base->XiMatiere(), ModeleCours.NumeroMatiere);
    E.Refs.Utiliser(E.Base->XiModalite(), ModeleCours.NumeroModalite);
    E.Refs.Utiliser(E.Base->XiPonderation(), ModeleCours.NumeroPonderation);
    TypeClasse k;
    E.Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = u"4A";
    Classe = E.Refs.Creer(E.Base->XiClasse(), k);
    // The lock must start non-empty. With an empty one, the tests could not tell a lock given back
    // from a lock left empty, and "verrous 0" would prove nothing.
    E.Base->ParametresConfiguration()->SetDomaineVerrouSemaines(Verrous);
  }
  // Lets go of the service before the destruction of the members starts, while the school it came
  // from is still whole.
  ~SuppressionGroupe() override { S = nullptr; }
  TXiGroupe* Tg() const { return E.Base->XiGroupe(); }
  // Creates a group with two names. With one argument both are the same; the search for the
  // current group of an old one looks at both, so its test gives different ones.
  uint32_t Groupe(const char16_t* AKIV, const char16_t* AMALVERO = nullptr) {
    TypeGroupe g;
    Tg()->ValeursParDefaut(g);
    g.NomKIV = AKIV;
    g.NomMALVERO = AMALVERO ? AMALVERO : AKIV;
    return E.Refs.Creer(Tg(), g);
  }
  // The row is taken by value, so the caller's variable stays as it was and can be filled again
  // for another row.
  template <class X, class R>
  uint32_t Ligne(X* ATable, R r) {
    return E.Refs.Creer(ATable, r);
  }
  // Creates a course whose single resource is the group. That decides what a deletion does with
  // it: left with nothing else, it can be listed for removal, as in LaCascadeSuitSonOrdre. A test
  // that wants the course kept adds a class with Relation.
  uint32_t Cours(TypeStatutCours AStatut, uint32_t AGroupe,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple) {
    TypeCours c = ModeleCours;
    c.StatutCours = AStatut;
    c.Parente = AParente;
    const uint32_t n = E.Refs.Creer(E.Base->XiCours(), c);
    Relation(n, G, AGroupe);
    return n;
  }
  // Ties a resource to a course over all the weeks of Annee, whatever weeks the test later works
  // on.
  uint32_t Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelationCoursRessource r;
    E.Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = Annee;
    return E.Refs.Creer(E.Base->XiRelationCoursRessource(), r);
  }
  // One row in each table the cascade hands to a served service, and a
  // digital-textbook row.
  struct TLignes {
    // The row numbers, the first eight in the order in which the cascade deletes them. Manuel
    // comes last because its row goes without a call to a double, so it has no line in the
    // journal.
    uint32_t Composante, Famille, Actualite, Evenement, Personnel, Correspondance, Stage,
        Modification, Manuel;
  };
  // Gives the group one row in each table, so that each step of the cascade has something to
  // delete. A table without a row for the group gives no journal line, as the merge test shows.
  // Called for a second group, it provides the rows that must survive.
  TLignes Referencer(uint32_t g) {
    TLignes l{};
    TypeRelationGroupeComposante c;
    c.NumeroGroupe = g;
    c.GenreComposante = TypeGenreRessource::Classe;
    c.NumeroComposante = Classe;
    l.Composante = Ligne(E.Base->XiRelationGroupeComposante(), c);
    TypeRelationFamille f;
    f.GenreFamilleElement = FAM_Groupe;
    f.NumeroElement = g;
    l.Famille = Ligne(E.Base->XiRelationFamille(), f);
    TypeInternetRelationActualitePublic a;
    a.GenrePublic = InternetPublic_Groupe;
    a.NumeroPublic = g;
    l.Actualite = Ligne(E.Base->XiInternetRelationActualitePublic(), a);
    TypeInternetRelationEvenementPublic v;
    v.GenrePublic = InternetPublic_Groupe;
    v.NumeroPublic = g;
    l.Evenement = Ligne(E.Base->XiInternetRelationEvenementPublic(), v);
    TypeRelationPersonnelRessource p;
    p.GenreRessource = G;
    p.NumeroRessource = g;
    l.Personnel = Ligne(E.Base->XiRelationPersonnelRessource(), p);
    TypeCorrespondance k;
    k.Genre = GroupeKiV;
    // The correspondence refers to the group by its ident, where the other rows use its number.
    k.IdentQRV = Tg()->GetIdent(g);
    // The group's number in the label keeps the rows of two groups different: group 4 gets "G4".
    k.Libelle1KiV = u"G" + U(N(g));
    l.Correspondance = Ligne(E.Base->XiCorrespondance(), k);
    TypeRelationSessionDeStageRessource s;
    s.NumeroSessionDeStage = 1;
    s.GenreRessource = G;
    s.NumeroRessource = g;
    l.Stage = Ligne(E.Base->XiRelationSessionDeStageRessource(), s);
    TypeModificationRessource m;
    // This table has its own genre value for a group, so G would not do here.
    m.GenreRessourceEx = GroupeEx;
    m.NumeroRessource = g;
    l.Modification = Ligne(E.Base->XiModificationRessource(), m);
    TypeRelationIManuelRessource i;
    i.GenreRessource = G;
    i.NumeroRessource = g;
    l.Manuel = Ligne(E.Base->XiRelationIManuelRessource(), i);
    return l;
  }
  // A pupil's mark on an assessment of a grading service of the group.
  void Note(uint32_t g) {
    TypeService s;
    s.GenreService = GS_Matiere;
    s.NumeroGroupe = g;
    const uint32_t n = E.Refs.Creer(E.Base->XiService(), s);
    TypeDevoir d;
    E.Base->XiDevoir()->InitialiserArticle(&d);
    d.NumeroService = n;
    // Counted from the school year's first date, so the assessment follows the year the test base
    // was built with.
    d.DateDevoir = E.Base->ParametresAnnee()->GetPremiereDate() + 3;
    const uint32_t LDevoir = E.Base->XiDevoir()->CreerArticle(d);
    TypeEleve e;
    E.Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = u"Martin";
    TypeNoteDEleve x;
    x.NumeroDevoir = LDevoir;
    x.NumeroEleve = E.Refs.Creer(E.Base->XiEleve(), e);
    E.Base->XiNoteDEleve()->CreerArticle(x);
  }
  TypeDomaine VerrousActuels() const {
    return E.Base->ParametresConfiguration()->GetDomaineVerrouSemaines();
  }

  // Bits 1 to 15 are set and bit 0 is clear. Verrous, below, sets bits 8 to 11, which lie within
  // it.
  const TypeDomaine Annee = TypeDomaine::DepuisValeur(0xFFFE);
  const TypeDomaine Verrous = TypeDomaine::DepuisValeur(0x0F00);
  // Declared before S and ModeleCours, which are initialised from it: members are built in the
  // order of their declaration, so moving this line below them would make them read an object not
  // yet built.
  essai_structure::TEcoleEssai E;
  IPtr<IServiceGroupe> S;
  TypeCours ModeleCours;
  uint32_t Classe = 0;
};

// The course side first, under the emptied week lock and the suspended
// make-room updates, then the relations in the fixed order, each rolled
// back by the whole operation on failure; another group's rows stay.
TEST_F(SuppressionGroupe, LaCascadeSuitSonOrdre) {
  // Must keep its name: an unnamed temporary would withdraw the registration at the end of this
  // line, before the deletion.
  const TRetraitNote LRetrait(&*E.Base, E.Journal);
  const uint32_t g = Groupe(u"Latin"), LAutre = Groupe(u"Grec");
  const TLignes l = Referencer(g);
  Referencer(LAutre);
  const uint32_t LCours = Cours(TypeStatutCours::EnseignementNormal, g);
  // The journal is compared as a whole below, so whatever the preparation noted must go first.
  E.Journal.Appels.clear();
  // Passing the normal status lets the deletion list the course left empty by the group's
  // departure, hence its number after "normaux" in the expected line.
  S->Supprimer(g, {}, TypeEnsembleStatut{TypeStatutCours::EnseignementNormal});
  const std::string A = " option " + N(OOT_AnnulerSiErreur);
  // The make-room updates are released as soon as the course side is done, before the relations
  // start. The services are asked to cancel on error, so one failing step fails the whole
  // deletion.
  EXPECT_EQ(E.Journal.Appels, (std::vector<std::string>{
                                  "Substitut.Verrouiller",
                                  "Retrait " + N(g) + " vie scolaire 0 normaux " + N(LCours) +
                                      " historiques  verrous 0",
                                  "Substitut.Deverrouiller",
                                  "Composante.SupprimerTableau " + N(l.Composante) + A,
                                  "Famille.SupprimerTableau " + N(l.Famille) + A,
                                  "Actualite.SupprimerTableau " + N(l.Actualite) + A,
                                  "Evenement.SupprimerTableau " + N(l.Evenement) + A,
                                  "Personnel.SupprimerTableau " + N(l.Personnel) + A,
                                  "Correspondance.SupprimerTableau " + N(l.Correspondance) + A,
                                  "SessionDeStage.SupprimerTableau " + N(l.Stage) + A,
                                  "Modification.SupprimerTableau " + N(l.Modification) + A,
                              }));
  EXPECT_FALSE(Tg()->ArticleExiste(g));
  EXPECT_FALSE(E.Base->XiRelationIManuelRessource()->ArticleExiste(l.Manuel));
  // The row left is the other group's: two were created, one for each call of Referencer. The
  // count of the family relations works the same way.
  EXPECT_EQ(E.Base->XiRelationIManuelRessource()->NbArticles(), 1);
  EXPECT_EQ(E.Base->XiRelationFamille()->NbArticles(), 1);
  EXPECT_EQ(VerrousActuels(), Verrous);
  // Without forcing its status, the normal course stays and loses the group.
  const uint32_t h = Groupe(u"Allemand");
  // The course also gets a class, so it still has a resource once the group is gone.
  const uint32_t LReste = Cours(TypeStatutCours::EnseignementNormal, h);
  Relation(LReste, TypeGenreRessource::Classe, Classe);
  E.Journal.Appels.clear();
  S->Supprimer(h, {}, {});
  // Nothing follows "normaux": this empty list is what keeps the course, since the double deletes
  // no course itself.
  EXPECT_EQ(E.Journal.De("Retrait"),
            std::vector<std::string>{"Retrait " + N(h) +
                                     " vie scolaire 0 normaux  historiques  verrous 0"});
  EXPECT_TRUE(E.Base->XiCours()->ArticleExiste(LReste));
}

// Both ways of deleting are refused by the same check, which runs before the first step: the
// journal stays empty, so not even the make-room updates were suspended and no service was called.
TEST_F(SuppressionGroupe, DesNotesRefusentSansRienChanger) {
  const uint32_t g = Groupe(u"Latin");
  const TLignes l = Referencer(g);
  Note(g);
  E.Journal.Appels.clear();
  EXPECT_EQ(Refus([&] { S->Supprimer(g, {}, {}); }),
            "Suppression d'un groupe avec des notes, appréciations ou évaluations");
  EXPECT_EQ(Refus([&] { S->SupprimerLeNomDuGroupe(g, {}); }),
            "Suppression d'un groupe avec des notes, appréciations ou évaluations");
  EXPECT_TRUE(E.Journal.Appels.empty());
  EXPECT_TRUE(Tg()->ArticleExiste(g));
  EXPECT_TRUE(E.Base->XiRelationGroupeComposante()->ArticleExiste(l.Composante));
  // Agreeing to lose the marks reaches the grading services, not served yet:
  // still nothing changes, the week lock back.
  const std::string m =
      Refus([&] { S->Supprimer(g, TypesForcageDonneesBloquantesSR{FDBSR_Notes}, {}); });
  // Just a fragment of the message is looked for, and the whole message is printed if it is
  // missing.
  EXPECT_NE(m.find("Service non recensé"), std::string::npos) << m;
  EXPECT_TRUE(Tg()->ArticleExiste(g));
  EXPECT_TRUE(E.Base->XiRelationGroupeComposante()->ArticleExiste(l.Composante));
  EXPECT_EQ(VerrousActuels(), Verrous);
}

// A failing relation service, or courses the course layer is not there to
// leave: the steps before undone, the week lock and make-room updates back.
TEST_F(SuppressionGroupe, UnEchecDefaitTout) {
  // Two failures at different depths. In the first, the course side and the components are already
  // done when the family relations fail; in the second, the deletion stops at the courses.
  const uint32_t g = Groupe(u"Latin");
  const TLignes l = Referencer(g);
  {
    // The braces limit the life of this registration: at their end the course layer is gone, which
    // the second half of the test relies on.
    const TRetraitNote LRetrait(&*E.Base, E.Journal);
    Relation(Cours(TypeStatutCours::EnseignementNormal, g), TypeGenreRessource::Classe, Classe);
    // Counted before the deletion. The double for the course layer removes the group's relation
    // before the failure comes, so finding the same count afterwards shows that the removal was
    // undone.
    const int LRelations = E.Base->XiRelationCoursRessource()->NbArticles();
    // The text must match the noted line to the letter, option included; otherwise the call would
    // succeed and the group would be deleted.
    E.Journal.Echecs.insert("Famille.SupprimerTableau " + N(l.Famille) + " option " +
                            N(OOT_AnnulerSiErreur));
    EXPECT_EQ(Refus([&] { S->Supprimer(g, {}, {}); }), "refusé par le double");
    EXPECT_TRUE(Tg()->ArticleExiste(g));
    EXPECT_TRUE(E.Base->XiRelationGroupeComposante()->ArticleExiste(l.Composante));
    EXPECT_EQ(E.Base->XiRelationCoursRessource()->NbArticles(), LRelations);
    EXPECT_EQ(VerrousActuels(), Verrous);
    // One pair and no more: the updates were already released after the course side, and the
    // failure does not release them a second time. The journal itself is not undone, so the calls
    // can still be read.
    EXPECT_EQ(E.Journal.De("Substitut"),
              (std::vector<std::string>{"Substitut.Verrouiller", "Substitut.Deverrouiller"}));
  }
  // Without the course layer, a course the group stays in refuses.
  E.Journal.Echecs.clear();
  // A second group with a family relation and a course it shares with a class. The course would
  // stay without the group, and that is the removal the course layer has to carry out.
  const uint32_t h = Groupe(u"Grec");
  TypeRelationFamille f;
  f.GenreFamilleElement = FAM_Groupe;
  f.NumeroElement = h;
  const uint32_t LFamille = Ligne(E.Base->XiRelationFamille(), f);
  Relation(Cours(TypeStatutCours::EnseignementNormal, h), TypeGenreRessource::Classe, Classe);
  const std::string m = Refus([&] { S->Supprimer(h, {}, {}); });
  EXPECT_NE(m.find("Service non recensé"), std::string::npos) << m;
  EXPECT_TRUE(Tg()->ArticleExiste(h));
  EXPECT_TRUE(E.Base->XiRelationFamille()->ArticleExiste(LFamille));
  EXPECT_EQ(VerrousActuels(), Verrous);
}

// The make-room updates suspended once for the whole array; the
// school-life side's deletion in its own mode, without course lists.
TEST_F(SuppressionGroupe, LesTableauxEtLaDemandeDeLaVieScolaire) {
  const TRetraitNote LRetrait(&*E.Base, E.Journal);
  const uint32_t a = Groupe(u"A"), b = Groupe(u"B"), c = Groupe(u"C");
  Cours(TypeStatutCours::EnseignementNormal, c);
  E.Journal.Appels.clear();
  // Under the cancelling option a full success gives a null result. Groups A and B are in no
  // course, so this part is about the array and its make-room updates alone.
  EXPECT_EQ(S->SupprimerTableau(std::vector<uint32_t>{a, b}, {}, {}, OOT_AnnulerSiErreur), nullptr);
  EXPECT_FALSE(Tg()->ArticleExiste(a));
  EXPECT_FALSE(Tg()->ArticleExiste(b));
  const auto LVerrous = E.Journal.De("Substitut");
  // Stops the test on a shorter list, since front and back may not be called on an empty one.
  ASSERT_GE(LVerrous.size(), 2u);
  EXPECT_EQ(LVerrous.front(), "Substitut.Verrouiller");
  EXPECT_EQ(LVerrous.back(), "Substitut.Deverrouiller");
  // The deletions inside may suspend and release on their own, so the test checks the outer pair
  // and the balance rather than an exact list.
  EXPECT_EQ(std::count(LVerrous.begin(), LVerrous.end(), "Substitut.Verrouiller"),
            std::count(LVerrous.begin(), LVerrous.end(), "Substitut.Deverrouiller"));
  E.Journal.Appels.clear();
  S->SupprimerLeNomDuGroupe(c, {});
  // The group is alone in a normal course and yet no course is listed; the flag 1 marks the mode
  // asked by the school-life side.
  EXPECT_EQ(E.Journal.De("Retrait"),
            std::vector<std::string>{"Retrait " + N(c) +
                                     " vie scolaire 1 normaux  historiques  verrous 0"});
  EXPECT_FALSE(Tg()->ArticleExiste(c));
}

// Every group but the default one goes when the caller goes on after a
// failure; under the cancelling option that refusal undoes all.
TEST_F(SuppressionGroupe, SupprimerTousLaisseLeGroupeVide) {
  TypeGroupe v;
  Tg()->ValeursParDefaut(v);
  // The default group is marked twice, by its origin in the row and by its number in the table two
  // lines below.
  v.OrigineCreation = OCGr_Vide;
  const uint32_t LVide = E.Refs.Creer(Tg(), v);
  Tg()->SetNumeroGroupeVide(LVide);
  // In no course, like group B: the deletion then needs no course layer, and none is registered in
  // this test.
  Groupe(u"A");
  Groupe(u"B");
  EXPECT_ANY_THROW(S->SupprimerTous({}, {}, OOT_AnnulerSiErreur));
  // The default group, A and B: any group deleted before the refusal has come back.
  EXPECT_EQ(Tg()->NbArticles(), 3);
  IPtr<IResultat> r = S->SupprimerTous({}, {}, OOT_ContinuerSiErreur);
  EXPECT_EQ(Tg()->GetNumerosArticles(), std::vector<uint32_t>{LVide});
}

TEST_F(SuppressionGroupe, LeGroupeCourantDUnAncien) {
  // The second name differs so that "Latin" can be found by its first name alone. Group Grec is
  // the reverse: "Grec" is its second name, and its first name matches none of the cases.
  const uint32_t LLatin = Groupe(u"Latin", u"LatinMV");
  const uint32_t LGrec = Groupe(u"GrecKIV", u"Grec");
  struct Cas {
    const char16_t* KIV;
    const char16_t* MALVERO;
    // Number of the current group to be found, 0 when there is none.
    uint32_t Attendu;
  };
  // The part before "_" is looked up when what follows is a date: "Latin_01/09/2013" gives "Latin"
  // and finds the first group. In the third case "X" finds nothing, then "Grec" from the second
  // name finds the other group.
  const Cas LCas[] = {
      {u"Latin_01/09/2013", u"Latin_01/09/2013", LLatin},
      {u"Latin_31/02/2013", u"Latin_31/02/2013", 0},  // no such day
      {u"X_01/09/2013", u"Grec_01/09/2013", LGrec},   // by the other name
      {u"X_01/09/2013", u"X_01/09/2013", 0},          // the same names: looked up once
      {u"_01/09/2013", u"Grec_", 0},                  // nothing before the "_"
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.KIV) + " " + VersUtf8(c.MALVERO));
    const uint32_t g = Groupe(c.KIV, c.MALVERO);
    EXPECT_EQ(service_groupe::GroupeCourantDeLAncien(&*E.Base, g), c.Attendu);
    // Removed before the next case, so that no old group is left to meet the following one: the
    // third and fourth cases share the name "X_01/09/2013".
    Tg()->Supprimer(g);
  }
}

// Found in a normal course, a group is not old; in history courses only,
// it goes, and the current group of its name stays.
TEST_F(SuppressionGroupe, LAncienGroupeSeulEstSupprime) {
  const TRetraitNote LRetrait(&*E.Base, E.Journal);
  const uint32_t LCourant = Groupe(u"Latin");
  // Its name has the form of an old group's and its current group exists, but the normal course
  // decides: it is refused all the same.
  const uint32_t LNormal = Groupe(u"Latin_01/09/2013");
  Cours(TypeStatutCours::EnseignementNormal, LNormal);
  EXPECT_EQ(Refus([&] { S->SupprimerLeNomDeLAncienGroupe(LNormal, {}); }),
            "Suppression d'un groupe non concidéré comme historique");
  EXPECT_TRUE(Tg()->ArticleExiste(LNormal));
  // This date does not exist, so no current group can be drawn from the name. The group is deleted
  // even so, because a history course is the only one it is in.
  const uint32_t LAncien = Groupe(u"Latin_31/02/2013");
  Cours(TypeStatutCours::EnseignementHistorique, LAncien);
  E.Journal.Appels.clear();
  S->SupprimerLeNomDeLAncienGroupe(LAncien, {});
  EXPECT_FALSE(Tg()->ArticleExiste(LAncien));
  EXPECT_TRUE(Tg()->ArticleExiste(LCourant));
  EXPECT_EQ(E.Journal.De("Retrait").size(), 1u);
  // An old group whose current group exists and that holds grading
  // services: their service is not served in these tests, nothing changes.
  const uint32_t LNote = Groupe(u"Latin_01/09/2012");
  Cours(TypeStatutCours::EnseignementHistorique, LNote);
  TypeService s;
  s.GenreService = GS_Matiere;
  s.NumeroGroupe = LNote;
  E.Refs.Creer(E.Base->XiService(), s);
  const std::string m = Refus([&] { S->SupprimerLeNomDeLAncienGroupe(LNote, {}); });
  EXPECT_NE(m.find("Service non recensé"), std::string::npos) << m;
  EXPECT_TRUE(Tg()->ArticleExiste(LNote));
  // The grading hand-over of a source with grading services needs that
  // service too: refused, nothing changed; one without goes as an old
  // group, or stays when it is not one.
  const std::vector<uint32_t> LServicesAvant = E.Base->XiService()->GetNumerosArticles();
  EXPECT_NE(
      Refus([&] { S->IdentifierGroupesPourNotation(LNote, LCourant); }).find("Service non recensé"),
      std::string::npos);
  EXPECT_TRUE(Tg()->ArticleExiste(LNote));
  EXPECT_EQ(E.Base->XiService()->GetNumerosArticles(), LServicesAvant);
  // For a group in a normal course the hand-over ends without an error, where
  // SupprimerLeNomDeLAncienGroupe refused the same group above.
  S->IdentifierGroupesPourNotation(LNormal, LCourant);
  EXPECT_TRUE(Tg()->ArticleExiste(LNormal));
  // No grading service and a history course only: nothing has to be handed over, so the group goes
  // at once.
  const uint32_t LVide = Groupe(u"Latin_02/09/2012");
  Cours(TypeStatutCours::EnseignementHistorique, LVide);
  S->IdentifierGroupesPourNotation(LVide, LCourant);
  EXPECT_FALSE(Tg()->ArticleExiste(LVide));
}

// The workbook's detachments let go of the group and its evaluations go
// through their service, which goes on past a failure; another group's rows
// stay. A refused call, or an evaluation left by its service, undoes the
// whole deletion: the family relation and an evaluation deleted before it
// are back.
TEST_F(SuppressionGroupe, CahiersDeTextesEtEvaluationsDuGroupe) {
  // Adds the doubles for the workbook and the evaluations, whose lines start with "CahierDeTexte."
  // and "Evaluation.". The course layer is not registered, as these groups are in no course.
  essai_structure::InscrireDoublesSuppression(E);
  // This type and the lambda below hide the fixture's TLignes and Referencer within this test.
  struct TLignes {
    uint32_t Groupe, Famille, Detachement, Evaluation1, Evaluation2;
  };
  auto Referencer = [&](const char16_t* ANom) {
    TLignes l{Groupe(ANom), 0, 0, 0, 0};
    TypeRelationFamille f;
    f.GenreFamilleElement = FAM_Groupe;
    f.NumeroElement = l.Groupe;
    l.Famille = Ligne(E.Base->XiRelationFamille(), f);
    TypeRelationDetachementCDTRessource r;
    r.GenreRessource = G;
    r.NumeroRessource = l.Groupe;
    l.Detachement = Ligne(E.Base->XiRelationDetachementCDTRessource(), r);
    // Two evaluations, so that one can be deleted and the other left in the same call.
    for (uint32_t* n : {&l.Evaluation1, &l.Evaluation2}) {
      TypeEvaluation e;
      E.Base->XiEvaluation()->ValeursParDefaut(e);
      e.Libelle = u"Oral";
      e.GenreRessource = G;
      e.NumeroRessource = l.Groupe;
      *n = Ligne(E.Base->XiEvaluation(), e);
    }
    return l;
  };
  const TLignes l = Referencer(u"Latin"), LAutre = Referencer(u"Grec");
  const std::string LCahiers =
      "CahierDeTexte.MAJDetachementSurSuppressionRessource " + N(uint32_t(G)) + " " + N(l.Groupe);
  // Continuing option here, unlike the relations: the service tries both evaluations, and the
  // deletion must then find out by itself that one was left.
  const std::string LEvaluations = "Evaluation.SupprimerTableau " + N(l.Evaluation1) + "," +
                                   N(l.Evaluation2) + " option " + N(OOT_ContinuerSiErreur);
  struct TRefus {
    const char* Nom;
    std::string Echec, Message;
  };
  // The first two cases refuse a whole call by its journal line. The third lets the array start
  // and fails on the second evaluation, so the first is already deleted and has to come back.
  const TRefus LRefus[] = {
      {"détachements refusés", LCahiers, "refusé par le double"},
      {"évaluations refusées", LEvaluations, "refusé par le double"},
      {"une évaluation laissée", "Evaluation.Supprimer " + N(l.Evaluation2),
       "évaluation " + N(l.Evaluation2) + " refusée"},
  };
  for (const TRefus& c : LRefus) {
    SCOPED_TRACE(c.Nom);
    // Replaces the failures of the case before instead of adding to them. The same group serves
    // all three cases, which works because each refusal must leave it whole.
    E.Journal.Echecs = {c.Echec};
    EXPECT_EQ(Refus([&] { S->Supprimer(l.Groupe, {}, {}); }), c.Message);
    EXPECT_TRUE(Tg()->ArticleExiste(l.Groupe));
    EXPECT_TRUE(E.Base->XiRelationFamille()->ArticleExiste(l.Famille));
    EXPECT_TRUE(E.Base->XiRelationDetachementCDTRessource()->ArticleExiste(l.Detachement));
    EXPECT_TRUE(E.Base->XiEvaluation()->ArticleExiste(l.Evaluation1));
    EXPECT_TRUE(E.Base->XiEvaluation()->ArticleExiste(l.Evaluation2));
    EXPECT_EQ(VerrousActuels(), Verrous);
  }
  E.Journal.Echecs.clear();
  E.Journal.Appels.clear();
  S->Supprimer(l.Groupe, {}, {});
  EXPECT_EQ(E.Journal.De("CahierDeTexte."), std::vector<std::string>{LCahiers});
  // One line for the array: the two deletions inside it are not noted one by one.
  EXPECT_EQ(E.Journal.De("Evaluation."), std::vector<std::string>{LEvaluations});
  EXPECT_FALSE(Tg()->ArticleExiste(l.Groupe));
  // What is left belongs to the other group, which shows that the rows were chosen by group and
  // not merely by genre.
  EXPECT_EQ(E.Base->XiRelationDetachementCDTRessource()->GetNumerosArticles(),
            std::vector<uint32_t>{LAutre.Detachement});
  EXPECT_EQ(E.Base->XiEvaluation()->GetNumerosArticles(),
            (std::vector<uint32_t>{LAutre.Evaluation1, LAutre.Evaluation2}));
}

// The old group's evaluations go to the current group of its name before
// it goes; their move refused, nothing changes.
TEST_F(SuppressionGroupe, LesEvaluationsDeLAncienVontAuGroupeCourant) {
  essai_structure::InscrireDoublesSuppression(E);
  const TRetraitNote LRetrait(&*E.Base, E.Journal);
  const uint32_t LCourant = Groupe(u"Latin");
  const uint32_t LAncien = Groupe(u"Latin_01/09/2012");
  Cours(TypeStatutCours::EnseignementHistorique, LAncien);
  TypeEvaluation e;
  E.Base->XiEvaluation()->ValeursParDefaut(e);
  e.Libelle = u"Oral";
  e.GenreRessource = G;
  e.NumeroRessource = LAncien;
  const uint32_t v = Ligne(E.Base->XiEvaluation(), e);
  // The move is asked with the cancelling option, where the deletion of evaluations continues past
  // a failure: an evaluation that cannot be moved must keep the old group in place.
  const std::string LDeplacement = "Evaluation.ModifierGroupeTableau " + N(v) + " " + N(LCourant) +
                                   " option " + N(OOT_AnnulerSiErreur);
  E.Journal.Echecs = {LDeplacement};
  EXPECT_EQ(Refus([&] { S->SupprimerLeNomDeLAncienGroupe(LAncien, {}); }), "refusé par le double");
  EXPECT_TRUE(Tg()->ArticleExiste(LAncien));
  EXPECT_EQ(E.Base->XiEvaluation()->Article(v).NumeroRessource, LAncien);
  E.Journal.Echecs.clear();
  E.Journal.Appels.clear();
  S->SupprimerLeNomDeLAncienGroupe(LAncien, {});
  // The move is the only call to the evaluations' service. Once moved, the old group has none
  // left, so no deletion of evaluations follows.
  EXPECT_EQ(E.Journal.De("Evaluation."), std::vector<std::string>{LDeplacement});
  EXPECT_FALSE(Tg()->ArticleExiste(LAncien));
  EXPECT_EQ(E.Base->XiEvaluation()->Article(v).NumeroRessource, LCourant);
}

// The array goes on past a group that is not old under the continuing
// option, which names it; the make-room updates suspended around it all.
TEST_F(SuppressionGroupe, LeTableauDesAnciensGroupesNommeLeRefus) {
  const TRetraitNote LRetrait(&*E.Base, E.Journal);
  // No group named "Latin" exists in this test: the deletion does not need a current group when
  // there is nothing to hand over to it.
  const uint32_t LAncien = Groupe(u"Latin_01/09/2012");
  Cours(TypeStatutCours::EnseignementHistorique, LAncien);
  const uint32_t LCourant = Groupe(u"Grec");
  Cours(TypeStatutCours::EnseignementNormal, LCourant);
  E.Journal.Appels.clear();
  IPtr<IResultat> r = S->SupprimerLeNomDeLAncienGroupeTableau(
      std::vector<uint32_t>{LAncien, LCourant}, {}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(Tg()->ArticleExiste(LAncien));
  EXPECT_TRUE(Tg()->ArticleExiste(LCourant));
  // The result is asked for the interface that gives the failed numbers; the test stops if it does
  // not have it, before using it.
  auto t = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(t);
  std::vector<uint32_t> LEnErreur;
  t->GetNumerosEnErreur(LEnErreur);
  // Names the refused group and not the deleted one, so a caller can tell what is left to deal
  // with.
  EXPECT_EQ(LEnErreur, std::vector<uint32_t>{LCourant});
  const auto LVerrous = E.Journal.De("Substitut");
  ASSERT_FALSE(LVerrous.empty());
  EXPECT_EQ(LVerrous.front(), "Substitut.Verrouiller");
  EXPECT_EQ(LVerrous.back(), "Substitut.Deverrouiller");
}

// Group 2's normal courses and substitutes over the weeks go to group 1,
// fathers left out, the parts linked to group 1's unlinked first when
// asked; then group 2 is deleted. A refused replacement changes nothing.
class Identification : public SuppressionGroupe {
 protected:
  // Runs after the fixture's constructor, so the doubles, the class and the locked weeks are in
  // place. Group 1 is made of part P1, while part P2 sits beside group 2 in a normal course.
  Identification() {
    G1 = Groupe(u"Latin");
    G2 = Groupe(u"Latinistes");
    TypePartition x;
    E.Base->XiPartition()->ValeursParDefaut(x);
    x.Nom = u"Langues";
    x.NumeroClasse = Classe;
    const uint32_t LPartition = E.Refs.Creer(E.Base->XiPartition(), x);
    for (uint32_t* p : {&P1, &P2}) {
      TypePartieDeClasse q;
      E.Base->XiPartieDeClasse()->ValeursParDefaut(q);
      q.Nom = p == &P1 ? u"L1" : u"L2";
      q.NumeroClasse = Classe;
      q.NumeroPartition = LPartition;
      *p = E.Refs.Creer(E.Base->XiPartieDeClasse(), q);
    }
    TypeRelationGroupeComposante c;
    c.NumeroGroupe = G1;
    c.GenreComposante = TypeGenreRessource::PartieDivision;
    c.NumeroComposante = P1;
    E.Refs.Creer(E.Base->XiRelationGroupeComposante(), c);
    TypeRelationPartiesDeClasse r;
    // The link joins P2 to P1. When group 1 takes group 2's place in the normal course, its part
    // P1 meets P2 there, which is the case the unlinking deals with. The expected call names the
    // parts in this same order.
    r.NumeroPartie1 = P2;
    r.NumeroPartie2 = P1;
    E.Refs.Creer(E.Base->XiRelationPartiesDeClasse(), r);
    // Three courses for three outcomes: the normal one is replaced by the course service, the
    // substitute by its own service, and the father by neither, so that it still holds group 2
    // when that group is deleted.
    Normal = Cours(TypeStatutCours::EnseignementNormal, G2);
    Relation(Normal, TypeGenreRessource::PartieDivision, P2);
    Substitut = Cours(TypeStatutCours::EnseignementRemplacement, G2);
    Pere = Cours(TypeStatutCours::EnseignementNormal, G2, TypeParenteCours::CoursPere);
    E.Journal.Appels.clear();
  }
  uint32_t G1 = 0, G2 = 0, P1 = 0, P2 = 0, Normal = 0, Substitut = 0, Pere = 0;
};

TEST_F(Identification, LeGroupe2PasseAuGroupe1) {
  const TRetraitNote LRetrait(&*E.Base, E.Journal);
  // Bits 4 to 7, written "240" in the journal line of the normal courses.
  const TypeDomaine d = TypeDomaine::DepuisValeur(0x00F0);
  S->Identifier(G1, G2, d, true);
  // Two separate pairs of suspended updates: one around the unlinking, one around the course side
  // of the deletion, with the replacements between them. No relation service is called, as group 2
  // has no rows in their tables.
  EXPECT_EQ(
      E.Journal.Appels,
      (std::vector<std::string>{
          "Substitut.Verrouiller", "Parties.Delier " + N(P2) + " " + N(P1),
          "Substitut.Deverrouiller",
          "Cours.ModifierRessources " + N(Normal) + " " + N(G2) + ">" + N(G1) + " semaines " +
              N(0xF0),
          "Substitut.ModifierRessource " + N(Substitut) + " " + N(G2) + ">" + N(G1),
          "Substitut.Verrouiller",
          "Retrait " + N(G2) + " vie scolaire 0 normaux " + N(Pere) + " historiques  verrous 0",
          "Substitut.Deverrouiller"}));
  EXPECT_FALSE(Tg()->ArticleExiste(G2));
  TXiRelationCoursRessource* t = E.Base->XiRelationCoursRessource();
  // Exactly one relation: the existing one changed its group, and no second one was added.
  EXPECT_EQ(t->ListerRelationsDuCoursEtRessource(Normal, G, G1).size(), 1u);
  // The father is not merged: left with group 2 alone, it goes with it.
  EXPECT_TRUE(t->ListerRelationsDuCoursEtRessource(Pere, G, G1).empty());
}

TEST_F(Identification, UnRemplacementRefuseNeChangeRien) {
  // The first refusal comes before anything is replaced. The second comes after the normal course
  // has passed to group 1, so finding group 2 in it again shows that the replacement was undone.
  for (const char* LRefus : {"refus cours", "refus substitut"}) {
    SCOPED_TRACE(LRefus);
    E.Journal.Echecs = {LRefus};
    EXPECT_THROW(S->Identifier(G1, G2, Annee, false), EResultat);
    EXPECT_TRUE(Tg()->ArticleExiste(G2));
    EXPECT_EQ(
        E.Base->XiRelationCoursRessource()->ListerRelationsDuCoursEtRessource(Normal, G, G2).size(),
        1u);
    // Without the last argument set, the linked parts are left alone. The journal is not cleared
    // between the two refusals, so this covers both.
    EXPECT_TRUE(E.Journal.De("Parties").empty());
  }
  // A number beyond the groups created here: the merge is refused because the row does not exist,
  // and not by the substitutes' refusal still set from the loop.
  EXPECT_EQ(Refus([&] { S->Identifier(G1, G2 + 999, Annee, false); }), "Article inexistant");
}

}  // namespace essai_suppression_groupe
}  // namespace tessaron
