// The group management service and the composition checks over a small
// school: class 3A split in {A1, A2} and {B1, B2}, group 3A. Additions
// refused before anything is written, the records of an addition, an
// addition to a group with courses as the analysis of each course and the
// substitutes' service answer (normal, test and direct modes), the
// removal refused for marks and listed by its test, the old group kept
// for history under a dated name, the free names of parts and partitions,
// and the removal from the group's courses undone when the course service
// refuses, the pupils' test of two groups over the real links service.
// The components', the course resources', the course facade's, the
// substitutes', the marks' and the link records' services are recording
// doubles.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "database/PorteeTransaction.h"
#include "essais/RefusEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/grading/ServiceSco_NoteDEleve.h"
#include "school/interfaces/structure/ServiceSco_RelationGroupeComposante.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_CorrectionCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/structure/CompositionGroupe.h"
#include "school/structure/ImplServiceSco_GestionGAEV.h"
#include "school/structure/ImplServiceSco_GestionGroupe.h"
#include "school/structure/ImplServiceSco_GestionParties.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/structure/tests/LiensPartiesEssai.h"

namespace tessaron {
namespace essai_gestion_groupe {

using essai::Refus;
using G = TypeGenreRessource;

// The set holds the names already taken and the predicate answers for it. The plain dated name is
// tried first, then _1, _2 and so on without padding: with "3A_12/12/2026" and its _1 both taken,
// the result is "3A_12/12/2026_2".
TEST(NomsGroupe, NomHistoriqueDateEtNumero) {
  const TDateTime LDate = EncoderDate(2026, 12, 12);
  struct TCas {
    std::set<std::string> Pris;
    const char* Attendu;
  };
  const TCas LCas[] = {
      {{}, "3A_12/12/2026"},
      {{"3A_12/12/2026"}, "3A_12/12/2026_1"},
      {{"3A_12/12/2026", "3A_12/12/2026_1"}, "3A_12/12/2026_2"},
  };
  for (const TCas& c : LCas) {
    // The expected name is the trace, so a failure tells its case without a separate label.
    SCOPED_TRACE(c.Attendu);
    EXPECT_EQ(VersUtf8(NomGroupeHistorique(
                  u"3A", LDate, [&](const UString& n) { return c.Pris.contains(VersUtf8(n)); })),
              c.Attendu);
  }
  // Day and month on two digits, whatever the locale.
  EXPECT_EQ(VersUtf8(NomGroupeHistorique(u"G", EncoderDate(2027, 3, 5),
                                         [](const UString&) { return false; })),
            "G_05/03/2027");
}

// The components' service: the rows written as it would.
class TComposantesEssai : public essai_structure::TDouble,
                          public TNonApplicable_IServiceRelationGroupeComposante {
 public:
  TS_CLASSE(TComposantesEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceRelationGroupeComposante)
  using essai_structure::TDouble::TDouble;
  // The row really goes into the table, so later readings of the composition see it, and its
  // number goes back through the reference as the caller expects. The call is noted before the
  // write, so a test can tell an attempt from its absence even when the row is rolled back later.
  void Creer(uint32_t g, const TypeGenreRessource& k, uint32_t c, uint32_t& ANumeroCree) override {
    J->Noter("Composante.Creer " + N(g) + " " + N(c));
    TypeRelationGroupeComposante r;
    r.NumeroGroupe = g;
    r.GenreComposante = k;
    r.NumeroComposante = c;
    ANumeroCree = B->XiRelationGroupeComposante()->CreerArticle(r);
  }
  // The numbers received are those of relation rows, not of components. The component is read from
  // the row before the deletion, since the row is gone afterwards, and it is the component's
  // number that the journal shows.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : t) {
      J->Noter("Composante.Supprimer " +
               N(B->XiRelationGroupeComposante()->Article(n).NumeroComposante));
      B->XiRelationGroupeComposante()->Supprimer(n);
    }
    return nullptr;
  }
};

// The course resources' service: each change noted, the relation of the
// resource removed over its weeks; refuses every change with Refuser.
class TRessourcesCoursEssai : public essai_structure::TDouble,
                              public TNonApplicable_IServiceRessourceCoursDirect {
 public:
  TS_CLASSE(TRessourcesCoursEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceRessourceCoursDirect)
  using essai_structure::TDouble::TDouble;
  // The note names the first course, the genre, the first old resource (0 when there is none),
  // then " par " and the first new one, then the options. Adding part 12 to course 5 while keeping
  // substitutes reads "Ressources 5 3 0 par 12 sans supprimer substituts". Refusals are returned
  // in the value and not raised, so a caller has to look at the result.
  TypeRefusMultiple ModifierRessources(const TypeDateEffet&, std::span<const uint32_t> ACours,
                                       const TypeGenreRessource& AGenre,
                                       const std::vector<uint32_t>& AAnciennes,
                                       const std::vector<uint32_t>& ANouvelles,
                                       const TypeDomaineHebdomadaire& ADomaine,
                                       const TypeOptionsModifRessource& AOptions) override {
    std::string s = "Ressources " + N(ACours[0]) + " " + N(uint32_t(AGenre)) + " " +
                    N(AAnciennes.empty() ? 0 : AAnciennes[0]);
    if (!ANouvelles.empty()) s += " par " + N(ANouvelles[0]);
    if (AOptions.Contient(cSansGererComposantes)) s += " sans composantes";
    if (AOptions.Contient(cSansSupprimerSubstitut)) s += " sans supprimer substituts";
    J->Noter(s);
    // The tests look at ValeurTri1 of this course afterwards: 0 proves that the caller rolled
    // back, 77 would prove that the change made before the refusal survived.
    if (Refuser) {
      // A change made then refused: the caller undoes it.
      TypeCours c = B->XiCours()->Article(ACours[0]);
      c.ValeurTri1 = 77;
      B->XiCours()->Modifier(ACours[0], c);
      return {TypeRefusUnCode{CODE_REFUS_GAEV_INCOMPATIBLE, {}}};
    }
    TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
    // No old resource means an addition: one relation is written for the first course and the
    // first new resource, over the weeks received. The return here keeps an addition away from the
    // removal below, which reads AAnciennes[0] and needs that list not to be empty.
    if (AAnciennes.empty()) {
      TypeRelationCoursRessource r;
      t->ValeursParDefaut(r);
      r.NumeroCours = ACours[0];
      r.GenreRessource = AGenre;
      r.NumeroRessource = ANouvelles[0];
      r.DomaineRelation = TypeDomaine(ADomaine);
      t->CreerArticle(r);
      return {};
    }
    for (uint32_t n : t->ListerRelationsDuCoursEtRessource(ACours[0], AGenre, AAnciennes[0]))
      t->Supprimer(n);
    return {};
  }
  // Static because the fixture registers the double by its type and keeps no pointer to it. The
  // value therefore outlives a test, and the fixture's constructor puts it back to false.
  static inline bool Refuser = false;
};

// The course correction path: a relation written as it would.
class TCorrectionCoursEssai : public essai_structure::TDouble,
                              public TNonApplicable_IServiceCorrectionCoursDirect {
 public:
  TS_CLASSE(TCorrectionCoursEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceCorrectionCoursDirect)
  using essai_structure::TDouble::TDouble;
  // The weeks are noted as text and not as a count, so a test can check exactly which weeks were
  // written. The row is then created with the values received, and its number returned.
  uint32_t DoCreerRelationCoursRessource_Corr(TypeRelationCoursRessource& r) override {
    J->Noter("Correction.CreerRelation " + N(r.NumeroCours) + " " + N(r.NumeroRessource) + " " +
             VersUtf8(r.DomaineRelation.ToString()));
    return B->XiRelationCoursRessource()->CreerArticle(r);
  }
  void DoModifierRelationCoursRessource_Corr(uint32_t n, TypeRelationCoursRessource& r) override {
    J->Noter("Correction.ModifierRelation " + N(n));
    B->XiRelationCoursRessource()->Modifier(n, r);
  }
  // The relation's own number is noted here, unlike the creation, which shows the course and the
  // resource.
  void DoSupprimerRelationCoursRessource_Corr(uint32_t n) override {
    J->Noter("Correction.SupprimerRelation " + N(n));
    B->XiRelationCoursRessource()->Supprimer(n);
  }
};

// The substitutes' service: each resource change noted with its weeks'
// count, the substitute itself answered.
class TSubstitutsGroupeEssai : public essai_structure::TDouble,
                               public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsGroupeEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceSubstitut)
  using essai_structure::TDouble::TDouble;
  // The two lock calls do nothing and are not noted, so the lists of "Substitut." calls that the
  // tests compare in full hold just the changes and the cancellations.
  void VerrouillerMajAnnulationsPourFairePlace() override {}
  void DeverrouillerMajAnnulationsPourFairePlace() override {}
  // Noted as course, genre, old>new and number of weeks, with " place faite" when a forcing is
  // asked. An old resource of 0 is an addition and a new one of 0 a removal: "7 3 0>12 2" adds
  // part 12 to course 7 over two weeks. No relation is changed, and the number returned is that of
  // the course received.
  uint32_t ModifierRessourceSubstitut(uint32_t c, const TypeGenreRessource& g, uint32_t AAncienne,
                                      uint32_t ANouvelle, uint32_t, const TypeDomaine& d,
                                      const TypeDomaine&, uint32_t, uint32_t,
                                      const TypeForcageSubstitut& AForcer,
                                      const TypeOptionsModifRessourceSubstitut&) override {
    J->Noter("Substitut.Modifier " + N(c) + " " + N(uint32_t(g)) + " " + N(AAncienne) + ">" +
             N(ANouvelle) + " " + N(uint32_t(d.NombreSemaines())) +
             (AForcer != cForcerNon ? " place faite" : ""));
    // Raised after the note, so a failed attempt still shows in the journal. The hook receives the
    // forcing, which lets a test fail the plain change and accept the forced one.
    if (Lever) Lever(AForcer);
    return c;
  }
  // Notes the first course and the number of weeks but deletes nothing, so the same substitute can
  // be cancelled once for each week and appear several times in the list.
  IPtr<IResultat> AnnulerOuSupprimer(std::span<const uint32_t> ACours, const TypeDomaine& d,
                                     const TypeCauseAnnulationCours&, uint32_t,
                                     const TypeOptionOperationTableau&) override {
    J->Noter("Substitut.AnnulerOuSupprimer " + N(ACours[0]) + " " +
             N(uint32_t(d.NombreSemaines())));
    return nullptr;
  }
  // Raises for a scripted failure of the change.
  static inline std::function<void(TypeForcageSubstitut)> Lever;
};

// The course facade's analysis: each call noted with its options and the
// weeks locked meanwhile, answered by Reponse (nothing in the way by
// default), which may raise.
class TAnalyseCoursEssai : public essai_structure::TDouble, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TAnalyseCoursEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceCours)
  using essai_structure::TDouble::TDouble;
  // The locked weeks are read from the base at the moment of the call. That is how the tests see
  // that the service clears them during the analysis: "verrous 0" while a week is locked both
  // before and after.
  TypeObstaclesSuperposition AnalyserAjoutRessource(const TypeDateEffet&, uint32_t ACours,
                                                    const TypeGenreRessource&, uint32_t ARessource,
                                                    const TypeDomaine& d,
                                                    uint32_t AOptions) override {
    // Sixteen characters are enough: "0x", eight hexadecimal digits for 32 bits and the final zero
    // make eleven.
    char o[16];
    std::snprintf(o, sizeof o, "%#x", unsigned(AOptions));
    J->Noter(
        "Analyse " + N(ACours) + " " + N(ARessource) + " " + o + " " +
        N(uint32_t(d.NombreSemaines())) + " verrous " +
        N(uint32_t(B->ParametresConfiguration()->GetDomaineVerrouSemaines().NombreSemaines())));
    // The answer depends on the course alone. It comes after the note, so an answer that raises
    // still leaves its analysis in the journal.
    return Reponse ? Reponse(ACours) : TypeObstaclesSuperposition{};
  }
  // Static like the other scripted answers. AjoutAvecCours, which registers this double, empties
  // it in its constructor; that matters because some answers capture a test's local variables by
  // reference and must not be called once that test is over.
  static inline std::function<TypeObstaclesSuperposition(uint32_t)> Reponse;
};

// The marks' service: a deletion noted and made.
class TNotesEssai : public essai_structure::TDouble, public virtual IServiceNoteDEleve {
 public:
  TS_CLASSE(TNotesEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceNoteDEleve)
  using essai_structure::TDouble::TDouble;
  // A creation or a change of a mark is noted without being made: the tests write their marks
  // straight into the table.
  void Creer(uint16_t, uint16_t, uint32_t, uint32_t, bool, uint32_t&) override {
    J->Noter("Note.Creer");
  }
  void ModifierValeur(uint32_t, uint16_t, uint16_t, bool) override { J->Noter("Note.Modifier"); }
  // The mark's value is read before the row goes and forms part of the noted text, so that a test
  // can aim a failure at one mark: "Note.Supprimer 120 avec devoir". The deletion comes after the
  // note, so a failure raised there leaves the mark in place.
  void Supprimer(uint32_t n, bool AAvecMAJDevoir) override {
    J->Noter("Note.Supprimer " + N(B->XiNoteDEleve()->Article(n).Note) +
             (AAvecMAJDevoir ? " avec devoir" : ""));
    B->XiNoteDEleve()->Supprimer(n);
  }
};

// Builds a fresh school for each test, with the real group, GAEV and parts services over recording
// doubles, and a group 3A that has no component yet. Tests prepare their data by writing rows
// directly through the helpers, then call the service, so that the journal holds what the service
// did and nothing of the preparation.
class GestionGroupe : public ::testing::Test {
 protected:
  GestionGroupe() {
    essai_structure::InscrireDouble<IServiceNoteDEleve, TNotesEssai>(&E.Proxies, &*E.Base,
                                                                     &E.Journal);
    essai_structure::InscrireDouble<IServiceCorrectionCoursDirect, TCorrectionCoursEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
    essai_structure::InscrireDouble<IServiceSubstitut, TSubstitutsGroupeEssai>(&E.Proxies, &*E.Base,
                                                                               &E.Journal);
    essai_structure::InscrireDouble<IServiceRelationPartiesDeClasse,
                                    essai_structure::TRelationsPartiesDeClasseEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
    // Registered when the list of proxies has none yet, so a parts service that the school already
    // brought is kept and not doubled.
    if (!E.Proxies.ProxyRecense(IServiceGestionParties::IID))
      Nouveau<TServiceGestionParties>(&E.Proxies, nullptr, &*E.Base);
    essai_structure::InscrireDouble<IServiceRelationGroupeComposante, TComposantesEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
    essai_structure::InscrireDouble<IServiceRessourceCoursDirect, TRessourcesCoursEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
    // These statics keep what the previous test left in them, also when it stopped halfway on a
    // failed assertion. Resetting them here and not at the end of each test makes every test start
    // from doubles that accept.
    TRessourcesCoursEssai::Refuser = false;
    TSubstitutsGroupeEssai::Lever = nullptr;
    Nouveau<TServiceGestionGAEV>(&E.Proxies, nullptr, &*E.Base);
    Nouveau<TServiceGestionGroupe>(&E.Proxies, nullptr, &*E.Base);
    S = E.Service<IServiceGestionGroupe>();
    I = E.Service<IServiceIntegriteGestionGroupe>();
    TypeAlternance a;
    E.Base->XiAlternance()->ValeursParDefaut(a);
    a.OrigineCreation = OCA_Vide;
    a.Code = u"V";
    const uint32_t LAlternance = E.Base->XiAlternance()->CreerArticle(a);
    // The empty alternation is declared to its table as the standard one for OCA_Vide; a row with
    // that origin alone would not be named by this call. The empty subject is declared in the same
    // manner below.
    E.Base->XiAlternance()->SetNumeroStd(OCA_Vide, LAlternance);
    E.Refs.Utiliser(E.Base->XiAlternance(), LAlternance);
    TypeMatiere m;
    E.Base->XiMatiere()->ValeursParDefaut(m);
    const uint32_t LVide = E.Refs.Creer(E.Base->XiMatiere(), m);
    E.Base->XiMatiere()->SetNumeroMatiereVide(LVide);
    E.Refs.Utiliser(E.Base->XiMatiere(), LVide);
    TypeClasse k;
    E.Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = u"3A";
    K = E.Refs.Creer(E.Base->XiClasse(), k);
    // The same record is written again with another name, so the two classes differ by nothing
    // else. K carries the partitions and parts; K2 stays without any and serves as a foreign
    // component.
    k.Nom = u"3B";
    K2 = E.Refs.Creer(E.Base->XiClasse(), k);
    PA = Partition(u"PA");
    A1 = Partie(PA, u"A1");
    A2 = Partie(PA, u"A2");
    PB = Partition(u"PB");
    // B1 comes from another partition than A1 and A2, so a pupil may be in A1 and B1 together; the
    // test of two groups relies on such a pair.
    B1 = Partie(PB, u"B1");
    TypeGroupe g;
    E.Base->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = u"3A";
    g.NomMALVERO = u"3A";
    // Both names are the same here. The test of the dated names changes one of them to show that
    // each is handled separately.
    Gr = E.Refs.Creer(E.Base->XiGroupe(), g);
  }
  // The two service pointers are let go while the school, its base and its proxies still exist.
  ~GestionGroupe() override {
    S = nullptr;
    I = nullptr;
  }
  // Every partition made here belongs to class K.
  uint32_t Partition(const char16_t* ANom) {
    TypePartition p;
    E.Base->XiPartition()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = K;
    return E.Base->XiPartition()->CreerArticle(p);
  }
  // The class is written on the part as well as on its partition, and both must say K for the data
  // to agree.
  uint32_t Partie(uint32_t APartition, const char16_t* ANom) {
    TypePartieDeClasse p;
    E.Base->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroPartition = APartition;
    p.NumeroClasse = K;
    return E.Refs.Creer(E.Base->XiPartieDeClasse(), p);
  }
  void Composante(G AGenre, uint32_t AComposante) { Composante(Gr, AGenre, AComposante); }
  // Written straight to the table: no check of the service applies and nothing is noted, so a test
  // can start from any composition and still expect an empty "Composante." journal.
  void Composante(uint32_t AGroupe, G AGenre, uint32_t AComposante) {
    TypeRelationGroupeComposante r;
    r.NumeroGroupe = AGroupe;
    r.GenreComposante = AGenre;
    r.NumeroComposante = AComposante;
    E.Base->XiRelationGroupeComposante()->CreerArticle(r);
  }
  // A course of A1 over the year, and of the group but for a historical
  // one.
  uint32_t Cours(TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    TypeCours c;
    E.Base->XiCours()->ValeursParDefaut(c);
    c.DomainePotentiel = Annee;
    c.StatutCours = AStatut;
    const uint32_t n = E.Refs.Creer(E.Base->XiCours(), c);
    // A historical course gets A1 without the group. One test needs the group absent so that the
    // service can add it, and another adds the group itself along with further resources.
    if (AStatut != TypeStatutCours::EnseignementHistorique) Relation(n, G::Groupe, Gr, Annee);
    Relation(n, G::PartieDivision, A1, Annee);
    return n;
  }
  // The weeks are those of the relation, which may be fewer than the course's own: this is how a
  // test makes a resource absent from a part of the year.
  void Relation(uint32_t ACours, G AGenre, uint32_t ARessource, const TypeDomaine& ASemaines) {
    TypeRelationCoursRessource x;
    E.Base->XiRelationCoursRessource()->ValeursParDefaut(x);
    x.NumeroCours = ACours;
    x.GenreRessource = AGenre;
    x.NumeroRessource = ARessource;
    x.DomaineRelation = ASemaines;
    E.Refs.Creer(E.Base->XiRelationCoursRessource(), x);
  }
  // Makes a pupil with a distinct name from a counter, Martin1, Martin2 and so on, and a member of
  // each part given. With an empty list the pupil would belong to no part.
  uint32_t Eleve(std::vector<uint32_t> AParties) {
    TypeEleve e;
    E.Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = u"Martin" + U(std::to_string(++FEleves));
    const uint32_t n = E.Refs.Creer(E.Base->XiEleve(), e);
    for (uint32_t p : AParties) {
      TypeRelationRessourceEleve r;
      r.GenreRessource = G::PartieDivision;
      r.NumeroRessource = p;
      r.NumeroEleve = n;
      // Membership runs from the first to the last day of the year, so whether a mark counts
      // depends on the mark's date and on the parts, never on a pupil who joined late.
      r.DateDebut = E.Base->ParametresAnnee()->GetPremiereDate();
      r.DateFin = E.Base->ParametresAnnee()->GetDerniereDate();
      E.Refs.Creer(E.Base->XiRelationRessourceEleve(), r);
    }
    return n;
  }
  // A mark of the pupil in a grading service of the group, ADecalage days
  // into the year.
  void Note(uint32_t AEleve, int32_t ADecalage, uint16_t AValeur = 120) {
    // The grading service is created with the first mark and shared by the later ones of the same
    // test, 0 meaning that none exists yet. A test that gives no mark thus has a group without any
    // grading service.
    if (FService == 0) {
      TypeService s;
      s.GenreService = GS_Matiere;
      s.NumeroGroupe = Gr;
      FService = E.Refs.Creer(E.Base->XiService(), s);
    }
    TypeDevoir d;
    E.Base->XiDevoir()->InitialiserArticle(&d);
    d.NumeroService = FService;
    // An offset of 0 is the first day of the year. Each mark gets an assignment of its own, so two
    // marks of a pupil never share one.
    d.DateDevoir = E.Base->ParametresAnnee()->GetPremiereDate() + ADecalage;
    const uint32_t LDevoir = E.Base->XiDevoir()->CreerArticle(d);
    TypeNoteDEleve x;
    x.NumeroDevoir = LDevoir;
    x.NumeroEleve = AEleve;
    x.Note = AValeur;
    E.Base->XiNoteDEleve()->CreerArticle(x);
  }
  // A second group, made with its components already in place and written without the service.
  uint32_t Groupe(const char16_t* ANom, std::vector<uint32_t> AParties) {
    TypeGroupe g;
    E.Base->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = ANom;
    g.NomMALVERO = ANom;
    const uint32_t n = E.Refs.Creer(E.Base->XiGroupe(), g);
    for (uint32_t p : AParties) Composante(n, G::PartieDivision, p);
    return n;
  }
  std::vector<uint32_t> Parties() {
    return E.Base->XiRelationGroupeComposante()->ListerPartiesDuGroupe(Gr);
  }
  // The service takes "keep the emptied group" before "force", while this helper takes the forcing
  // first because more tests use it. The two booleans swap places in the call below; exchanging
  // them there would compile and silently test something else.
  uint32_t Supprimer(uint32_t AComposante, const TypeDateEffet& ADate, bool AForcer = false,
                     bool AConserver = false) {
    return S->SupprimerUneComposanteDuGroupe(ADate, Gr, AComposante, G::PartieDivision, AConserver,
                                             AForcer, false, false, false);
  }

  // Declared first, so destroyed last: every member below may still rely on the base while it is
  // being destroyed.
  essai_structure::TEcoleEssai E;
  IPtr<IServiceGestionGroupe> S;
  IPtr<IServiceIntegriteGestionGroupe> I;
  // Bits 1 to 15 are set and bit 0 is clear, which makes fifteen weeks. This is the 15 that the
  // journal shows for an analysis over the whole year.
  const TypeDomaine Annee = TypeDomaine::DepuisValeur(0xFFFE);
  // Numbers of the rows made by the constructor; 0 stands for a row not created yet.
  uint32_t K = 0, K2 = 0, PA = 0, A1 = 0, A2 = 0, PB = 0, B1 = 0, Gr = 0;
  int FEleves = 0;
  uint32_t FService = 0;
};

// The same refusals are seen twice: as words from the test interface, then as exceptions from the
// real addition. The last case is an accepted one, to show that a successful test writes nothing
// either.
TEST_F(GestionGroupe, AjoutRefuseAvantToutChangement) {
  Composante(G::Classe, K2);
  const uint32_t LAvant = uint32_t(E.Base->XiRelationGroupeComposante()->NbArticles());
  // Beyond the last identifier in use, so that no part answers to it.
  const uint32_t LAbsente = E.Base->XiPartieDeClasse()->DernierIdent() + 50;
  const TypeDateEffet d = TypeDateEffet::MakeAnnuel();
  struct TCas {
    const char* Nom;
    G Genre;
    uint32_t Composante;
    uint16_t Mot;
  };
  const TCas LCas[] = {
      {"a room", G::Salle, 1, 0x80},
      {"already a component", G::Classe, K2, 0x01},
      {"an unknown part", G::PartieDivision, LAbsente, 0x80},
      {"accepted", G::PartieDivision, A1, 0},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A new list for each case, so that nothing linked in one case is carried to the next.
    std::vector<TypeGenreRessourceEtNumero> LLiees;
    EXPECT_EQ(I->TesterAjoutComposante(d, d, LLiees, Gr, c.Composante, c.Genre), c.Mot);
  }
  EXPECT_THROW(S->AjouterUneComposanteAuGroupe(d, d, Gr, 1, G::Salle, false, false),
               EErreurGroupeComposanteMauvaisGenre);
  EXPECT_THROW(S->AjouterUneComposanteAuGroupe(d, d, Gr, K2, G::Classe, false, false),
               EErreurGroupeComposanteDansGroupe);
  // Refus runs the call and gives the message of what it raised, or "(rien)" when nothing was
  // raised, which makes a message comparable like any value.
  EXPECT_EQ(Refus([&] {
              S->AjouterUneComposanteAuGroupe(d, d, Gr, LAbsente, G::PartieDivision, false, false);
            }),
            "Article inexistant");
  // Tests and refusals wrote nothing.
  EXPECT_EQ(uint32_t(E.Base->XiRelationGroupeComposante()->NbArticles()), LAvant);
  // The number of rows alone would miss a component written and then rolled back; the journal
  // would show it.
  EXPECT_TRUE(E.Journal.De("Composante.").empty());
}

TEST_F(GestionGroupe, ComposanteLieeOuIncompatibleGAEV) {
  Composante(G::PartieDivision, A1);
  const TypeDateEffet d = TypeDateEffet::MakeAnnuel();
  // Adding class K to a group that holds A1, a part of K, would bring the same pupils in twice.
  // The word is 0x02, and the list receives the component that causes it, here A1.
  std::vector<TypeGenreRessourceEtNumero> LLiees;
  // The class of a component is linked to it.
  EXPECT_EQ(I->TesterAjoutComposante(d, d, LLiees, Gr, K, G::Classe), 0x02);
  EXPECT_NE(
      std::find(LLiees.begin(), LLiees.end(), TypeGenreRessourceEtNumero{G::PartieDivision, A1}),
      LLiees.end());
  // A GAEV part in a group of non-GAEV parts.
  TypePartition p = E.Base->XiPartition()->Article(PB);
  // The GAEV mark is on the partition and not on the part: changing PB is enough to make B1 a GAEV
  // part, while A1 in PA stays an ordinary one.
  p.Gaev = true;
  E.Base->XiPartition()->Modifier(PB, p);
  EXPECT_EQ(I->TesterAjoutComposante(d, d, LLiees, Gr, B1, G::PartieDivision), 0x04);
  EXPECT_THROW(S->AjouterUneComposanteAuGroupe(d, d, Gr, B1, G::PartieDivision, false, false),
               EErreurGroupeComposanteIncompatibleGAEV);
  EXPECT_EQ(Parties(), std::vector<uint32_t>{A1});
}

TEST_F(GestionGroupe, AjoutAUnGroupeSansCours) {
  const TypeDateEffet d = TypeDateEffet::MakeAnnuel();
  // The number returned is that of the group that holds the component after the addition. Here it
  // is the same group, since an addition over the whole year to a group without courses makes no
  // new one.
  EXPECT_EQ(S->AjouterUneComposanteAuGroupe(d, d, Gr, A1, G::PartieDivision, false, false), Gr);
  EXPECT_EQ(Parties(), std::vector<uint32_t>{A1});
  EXPECT_EQ(E.Journal.De("Composante.Creer"),
            std::vector<std::string>{"Composante.Creer " + std::to_string(Gr) + " " +
                                     std::to_string(A1)});
  // No course: nothing analysed.
  EXPECT_TRUE(E.Journal.De("Analyse").empty());
}

// The word of TesterAjoutComposante for an addition refusal.
uint16_t MotDuRefus(const EErreurComposanteGroupe& e) {
  if (dynamic_cast<const EErreurGroupeComposanteCoursNormaux*>(&e)) return 0x08;
  if (dynamic_cast<const EErreurGroupeComposanteCoursHistorique*>(&e)) return 0x10;
  if (dynamic_cast<const EErreurGroupeComposanteSubstituts*>(&e)) return 0x20;
  return 0x80;
}

// Group 3A of A1 with courses: A2 joins them, or the courses refuse it.
class AjoutAvecCours : public GestionGroupe {
 protected:
  AjoutAvecCours() {
    essai_structure::InscrireDouble<IServiceCours, TAnalyseCoursEssai>(&E.Proxies, &*E.Base,
                                                                       &E.Journal);
    TAnalyseCoursEssai::Reponse = nullptr;
    Composante(G::PartieDivision, A1);
    TypeCours c;
    E.Base->XiCours()->ValeursParDefaut(c);
    // These two courses have no relation with the group and are therefore never analysed for it.
    // They serve as courses in the way, and only their status differs: one is a substitute and the
    // other a normal course.
    c.StatutCours = TypeStatutCours::EnseignementRemplacement;
    SubstitutAilleurs = E.Refs.Creer(E.Base->XiCours(), c);
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    NormalAilleurs = E.Refs.Creer(E.Base->XiCours(), c);
    // One week is locked from the start. Without it, a service that forgot to clear the locks
    // during the analysis, or to give them back, would go unnoticed.
    Verrous.AjouterSemaine(3);
    E.Base->ParametresConfiguration()->SetDomaineVerrouSemaines(Verrous);
  }
  // The refusal's word and message; "" and 0 when accepted.
  std::pair<uint16_t, std::string> Ajouter(bool AAutoriser) {
    try {
      S->AjouterUneComposanteAuGroupe(D, D, Gr, A2, G::PartieDivision, AAutoriser, false);
    } catch (const EErreurComposanteGroupe& e) {
      return {MotDuRefus(e), VersUtf8(e.Message())};
    }
    return {0, ""};
  }
  // FairePlace raised for the course in the way.
  std::function<TypeObstaclesSuperposition(uint32_t)> SansPlace(uint32_t AGenant) {
    return [this, AGenant](uint32_t) -> TypeObstaclesSuperposition {
      const uint32_t g[1] = {AGenant};
      throw EErreurPoseSubstitutFairePlace(E.Base->XiCours(), {}, TypePlaceEtDuree{}, g);
    };
  }
  // The same obstacle for every course analysed.
  static std::function<TypeObstaclesSuperposition(uint32_t)> Gene(TypeObstacleSuperposition o) {
    return [o](uint32_t) { return TypeObstaclesSuperposition{o}; };
  }
  uint32_t Relations() const { return uint32_t(E.Base->XiRelationCoursRessource()->NbArticles()); }
  // A course of the group and A1 over AW.
  uint32_t CoursDuGroupe(TypeStatutCours AStatut, const TypeDomaine& AW) {
    TypeCours c;
    E.Base->XiCours()->ValeursParDefaut(c);
    c.DomainePotentiel = AW;
    c.StatutCours = AStatut;
    const uint32_t n = E.Refs.Creer(E.Base->XiCours(), c);
    Relation(n, G::Groupe, Gr, AW);
    Relation(n, G::PartieDivision, A1, AW);
    return n;
  }

  const TypeDateEffet D = TypeDateEffet::MakeAnnuel();
  // A2 already has its value here: the base fixture's constructor runs before the members of this
  // class are initialised.
  const std::string a2 = std::to_string(A2);
  // Compared in full with the messages raised. Their punctuation is not the same: a space before
  // the colon in this one, none in the next.
  const std::string Refuse = "Ajout composante refusé : superposition avec cours normaux";
  const std::string RefuseSubstituts =
      "Ajout composante refusé: superposition avec substituts, dont suppression non autorisée";
  uint32_t SubstitutAilleurs = 0, NormalAilleurs = 0;
  TypeDomaine Verrous;
};

// Each normal course analysed with the component, with substitutes and
// brothers, and 0x200 unless substitutes may go; the locked weeks cleared
// meanwhile and given back. A refusal writes nothing.
TEST_F(AjoutAvecCours, CoursNormauxSelonCeQuiGene) {
  const uint32_t c = Cours();
  const std::string k = std::to_string(c);
  using O = TypeObstacleSuperposition;
  struct TCas {
    const char* Nom;
    std::function<TypeObstaclesSuperposition(uint32_t)> Reponse;
    bool Autoriser;
    uint16_t Mot;
    std::string Message;
  };
  // The permission covers substitutes alone: a history course or a brother refuses even when it is
  // given. When room is lacking because of a substitute, the word follows the permission: 0x20 if
  // the substitute had to stay, as it is the reason, but 0x08 if it was allowed to go and the
  // overlap remains. An analysis that fails for any other cause counts as an overlap.
  const TCas LCas[] = {
      {"normal courses", Gene(O::rasGenantsSimplesDontNormaux), false, 0x08, Refuse},
      {"a history course", Gene(O::rasGenantsSimplesDontHistoriques), true, 0x08, Refuse},
      {"a brother", Gene(O::rasGenantsFreres), true, 0x08, Refuse},
      {"substitutes kept", Gene(O::rasGenantsSimplesDontSubstituts), false, 0x20, RefuseSubstituts},
      {"no room among substitutes, may go", SansPlace(SubstitutAilleurs), true, 0x08, Refuse},
      {"no room among substitutes, kept", SansPlace(SubstitutAilleurs), false, 0x20,
       RefuseSubstituts},
      {"no room for a normal course", SansPlace(NormalAilleurs), false, 0x08, Refuse},
      {"the analysis failed",
       [](uint32_t) -> TypeObstaclesSuperposition { throw EArgumentInvalide(u"x"); }, false, 0x08,
       Refuse},
  };
  const uint32_t LRelations = Relations();
  for (const TCas& x : LCas) {
    SCOPED_TRACE(x.Nom);
    // Emptied for each case, so the single analysis expected below is that of the case in hand.
    E.Journal.Appels.clear();
    TAnalyseCoursEssai::Reponse = x.Reponse;
    EXPECT_EQ(Ajouter(x.Autoriser), std::make_pair(x.Mot, x.Message));
    // 0x218 is 0x18 with 0x200 added, which appears when substitutes must stay. Then come the
    // fifteen weeks of the course and no locked week, although week 3 is locked outside the call.
    EXPECT_EQ(E.Journal.De("Analyse"),
              std::vector<std::string>{"Analyse " + k + " " + a2 +
                                       (x.Autoriser ? " 0x18" : " 0x218") + " 15 verrous 0"});
    // The refusal comes from the analysis, before the course resources or the components' service
    // is called at all, so there is nothing to undo.
    EXPECT_TRUE(E.Journal.De("Ressources").empty());
    EXPECT_TRUE(E.Journal.De("Composante.").empty());
    EXPECT_EQ(Parties(), std::vector<uint32_t>{A1});
    EXPECT_EQ(Relations(), LRelations);
    // Holds also for the cases whose analysis raises: the locks come back on the way out of an
    // exception too.
    EXPECT_EQ(E.Base->ParametresConfiguration()->GetDomaineVerrouSemaines(), Verrous);
  }
  // The accepted addition comes last because it is the one that writes: A2 would already be a
  // component for any case after it.
  E.Journal.Appels.clear();
  TAnalyseCoursEssai::Reponse = nullptr;
  EXPECT_EQ(Ajouter(false), std::make_pair(uint16_t(0), std::string()));
  // Genre 3 is the part, the old resource 0 marks a pure addition, and the option tells the course
  // service to keep the substitutes since the permission was not given.
  EXPECT_EQ(E.Journal.De("Ressources"),
            std::vector<std::string>{"Ressources " + k + " 3 0 par " + a2 +
                                     " sans supprimer substituts"});
  EXPECT_EQ(Parties(), (std::vector<uint32_t>{A1, A2}));
  EXPECT_FALSE(E.Base->XiRelationCoursRessource()
                   ->ListerRelationsDuCoursEtRessource(c, G::PartieDivision, A2)
                   .empty());
  EXPECT_EQ(E.Base->ParametresConfiguration()->GetDomaineVerrouSemaines(), Verrous);
}

// A refusal in a later course undoes the additions made in the earlier
// ones; a refusal of the course resource service is an overlap.
TEST_F(AjoutAvecCours, RefusDefaitLesCoursPrecedents) {
  const uint32_t c1 = Cours(), c2 = Cours();
  const uint32_t LRelations = Relations();
  // Only the second course refuses. The answer must tell the courses apart, as the same one
  // everywhere would stop at the first course with nothing written yet.
  TAnalyseCoursEssai::Reponse = [&](uint32_t k) {
    return k == c2
               ? TypeObstaclesSuperposition{TypeObstacleSuperposition::rasGenantsSimplesDontNormaux}
               : TypeObstaclesSuperposition{};
  };
  EXPECT_EQ(Ajouter(true), std::make_pair(uint16_t(0x08), Refuse));
  // One change was made: each course is written right after its own analysis, so the first one
  // already had A2 when the second refused. The checks that follow show that this change was taken
  // back.
  EXPECT_EQ(E.Journal.De("Ressources").size(), 1u);
  EXPECT_TRUE(E.Base->XiRelationCoursRessource()
                  ->ListerRelationsDuCoursEtRessource(c1, G::PartieDivision, A2)
                  .empty());
  EXPECT_EQ(Relations(), LRelations);
  TAnalyseCoursEssai::Reponse = nullptr;
  TRessourcesCoursEssai::Refuser = true;
  // The analysis now accepts and it is the course resource service that refuses, after having
  // altered the course. The refusal is returned and not raised, yet it comes out as the same
  // overlap.
  EXPECT_EQ(Ajouter(true), std::make_pair(uint16_t(0x08), Refuse));
  // Back from 77 to 0: the change made before the refusal was rolled back with the rest.
  EXPECT_EQ(E.Base->XiCours()->Article(c1).ValeurTri1, 0);
  EXPECT_EQ(Parties(), std::vector<uint32_t>{A1});
}

// The test runs the whole addition in a simulation: the base as before
// whatever the answer; substitutes in the way are noted until every
// normal course was seen.
TEST_F(AjoutAvecCours, TestSansChangement) {
  const uint32_t c1 = Cours(), c2 = Cours();
  using O = TypeObstacleSuperposition;
  struct TCas {
    const char* Nom;
    std::function<TypeObstaclesSuperposition(uint32_t)> Reponse;
    uint16_t Mot;
    size_t Analyses;
  };
  // A normal course in the way ends the run at once, so one analysis. Substitutes in the way are
  // remembered while the second course is analysed, so two, because a normal course found later
  // would be the more serious answer.
  const TCas LCas[] = {
      {"accepted", nullptr, 0, 2},
      {"normal courses in the first",
       [&](uint32_t k) {
         return k == c1 ? TypeObstaclesSuperposition{O::rasGenantsSimplesDontNormaux}
                        : TypeObstaclesSuperposition{};
       },
       0x08, 1},
      {"substitutes in the first", Gene(O::rasGenantsSimplesDontSubstituts), 0x20, 2},
  };
  const uint32_t LRelations = Relations();
  for (const TCas& x : LCas) {
    SCOPED_TRACE(x.Nom);
    E.Journal.Appels.clear();
    TAnalyseCoursEssai::Reponse = x.Reponse;
    std::vector<TypeGenreRessourceEtNumero> LLiees;
    EXPECT_EQ(I->TesterAjoutComposante(D, D, LLiees, Gr, A2, G::PartieDivision), x.Mot);
    const std::vector<std::string> LAnalyses = E.Journal.De("Analyse");
    // Stops the test when the count is wrong, as the next check reads the first element.
    ASSERT_EQ(LAnalyses.size(), x.Analyses);
    // No forcing.
    EXPECT_NE(LAnalyses[0].find(" 0x218 "), std::string::npos);
    EXPECT_EQ(Parties(), std::vector<uint32_t>{A1});
    // The accepted case is the telling one: there the addition was carried through to its end
    // inside the simulation, and the relations must still be as before.
    EXPECT_EQ(Relations(), LRelations);
    EXPECT_TRUE(E.Base->XiRelationCoursRessource()
                    ->ListerRelationsDuCoursEtRessource(c2, G::PartieDivision, A2)
                    .empty());
  }
  // Substitutes noted in test mode only: the addition refuses at once.
  E.Journal.Appels.clear();
  // The answer is still that of the last case, substitutes in the way of every course. The real
  // addition stops at the first course, where the test above went through both.
  EXPECT_EQ(Ajouter(false).first, 0x20);
  EXPECT_EQ(E.Journal.De("Analyse").size(), 1u);
}

// A history course of the group takes the component by the correction
// path once analysed; an overlap there is its own refusal.
TEST_F(AjoutAvecCours, CoursHistorique) {
  // Made with CoursDuGroupe because a historical course from Cours would not have the group in it,
  // and the addition would then find no course to treat.
  const uint32_t h = CoursDuGroupe(TypeStatutCours::EnseignementHistorique, Annee);
  const std::string k = std::to_string(h);
  TAnalyseCoursEssai::Reponse = Gene(TypeObstacleSuperposition::rasGenantsSimplesDontHistoriques);
  const uint32_t LRelations = Relations();
  // The permission to remove substitutes is given and changes nothing: an overlap in a historical
  // course has its own word, 0x10.
  EXPECT_EQ(Ajouter(true).first, 0x10);
  EXPECT_EQ(Relations(), LRelations);
  EXPECT_EQ(Parties(), std::vector<uint32_t>{A1});
  TAnalyseCoursEssai::Reponse = nullptr;
  E.Journal.Appels.clear();
  EXPECT_EQ(Ajouter(false).first, 0);
  EXPECT_EQ(E.Journal.De("Analyse").size(), 1u);
  // The relation goes through the correction service over all the weeks of the course.
  EXPECT_EQ(E.Journal.De("Correction.CreerRelation"),
            std::vector<std::string>{"Correction.CreerRelation " + k + " " + a2 + " " +
                                     VersUtf8(Annee.ToString())});
}

// A substitute of the group: the component added by the substitutes'
// service, room made week by week when asked, a disturbing substitute
// cancelled or deleted when allowed; every other failure named.
TEST_F(AjoutAvecCours, Substituts) {
  // Two weeks, so that a change over the whole course (count 2) can be told from the changes made
  // one week at a time (count 1).
  TypeDomaine W;
  W.AjouterSemaine(4);
  W.AjouterSemaine(5);
  const uint32_t s = CoursDuGroupe(TypeStatutCours::EnseignementRemplacement, W);
  const std::string M = "Substitut.Modifier " + std::to_string(s) + " 3 0>" + a2 + " ";
  const std::string X = "Substitut.AnnulerOuSupprimer " + std::to_string(SubstitutAilleurs) + " 1";
  const uint32_t LAutre = SubstitutAilleurs;
  TXiCours* tc = E.Base->XiCours();
  // In the way of the first change only.
  auto Gene = [tc](uint32_t AGenant) {
    return [tc, AGenant, LPremier = std::make_shared<bool>(true)](TypeForcageSubstitut) {
      if (!*LPremier) return;
      *LPremier = false;
      const uint32_t g[1] = {AGenant};
      throw EErreurPoseSubstitutGeneral(tc, {}, g);
    };
  };
  struct TCas {
    const char* Nom;
    std::function<void(TypeForcageSubstitut)> Lever;
    bool Autoriser;
    uint16_t Mot;
    std::string Message;
    std::vector<std::string> Appels;
  };
  // The change is tried over both weeks first. If room is lacking, it is tried again week by week
  // with forcing, and the first week that still fails ends it. If a substitute disturbs and may
  // go, it is cancelled once for each week, then the change is made week by week without forcing.
  // A disturbing normal course cannot go whatever the permission, and any other failure adds its
  // own message to the refusal.
  const TCas LCas[] = {
      {"accepted", nullptr, false, 0, "", {M + "2"}},
      {"room made week by week",
       [](TypeForcageSubstitut f) {
         if (f == cForcerNon) throw EErreurPoseSubstitutFairePlace(u"place");
       },
       false,
       0,
       "",
       {M + "2", M + "1 place faite", M + "1 place faite"}},
      {"no room even so",
       [](TypeForcageSubstitut) { throw EErreurPoseSubstitutFairePlace(u"place"); },
       true,
       0x20,
       "Ajout composante refusé",
       {M + "2", M + "1 place faite"}},
      {"a disturbing substitute deleted",
       Gene(LAutre),
       true,
       0,
       "",
       {M + "2", X, X, M + "1", M + "1"}},
      {"a disturbing substitute kept",
       Gene(LAutre),
       false,
       0x20,
       "Ajout composante refusé : Certains cours gênants ne sont pas dépositionnables\r\n",
       {M + "2"}},
      {"a disturbing normal course",
       Gene(NormalAilleurs),
       true,
       0x20,
       "Ajout composante refusé : Certains cours gênants ne sont pas dépositionnables\r\n",
       {M + "2"}},
      {"another failure",
       [](TypeForcageSubstitut) { throw Exception(u"panne"); },
       true,
       0x20,
       "Ajout composante refusé : panne",
       {M + "2"}},
  };
  for (const TCas& x : LCas) {
    SCOPED_TRACE(x.Nom);
    E.Journal.Appels.clear();
    TSubstitutsGroupeEssai::Lever = x.Lever;
    // Ended with each turn of the loop without being confirmed, so what an accepted case wrote is
    // taken back and the next one starts again from a group of A1 alone.
    TPorteeTransaction LEssai(&*E.Base, 0, TypeRepliTransaction::Tables);
    EXPECT_EQ(Ajouter(x.Autoriser), std::make_pair(x.Mot, x.Message));
    std::vector<std::string> LAppels = E.Journal.De("Substitut.");
    EXPECT_EQ(LAppels, x.Appels);
    // Two parts when accepted and one when refused, read inside the transaction, before it is
    // undone.
    EXPECT_EQ(Parties().size(), x.Mot == 0 ? 2u : 1u);
  }
}

// Direct mode writes the relations as they are, the father of a son
// course taking the part's class, then checks the component's courses.
TEST_F(AjoutAvecCours, ModeDirect) {
  TypeCours p;
  E.Base->XiCours()->ValeursParDefaut(p);
  // The father has no relation of its own: the class that appears on it later can only come from
  // the addition.
  p.Parente = TypeParenteCours::CoursPere;
  p.DomainePotentiel = Annee;
  const uint32_t LPere = E.Refs.Creer(E.Base->XiCours(), p);
  const uint32_t c = Cours();
  // The course of the group becomes the son of that father; both the status and the father's
  // number have to be set for the link to be found.
  TypeCours f = E.Base->XiCours()->Article(c);
  f.Parente = TypeParenteCours::CoursFils;
  f.NumeroCoursPere = LPere;
  E.Base->XiCours()->Modifier(c, f);
  TOptionsAjoutComposante o;
  o.Direct = true;
  std::vector<TypeGenreRessourceEtNumero> LLiees;
  {
    // In direct mode the relations are written before the courses are checked, so a refusal comes
    // after some writing. This scope takes back whatever the refused attempt did before the
    // accepted one is run.
    TPorteeTransaction LEssai(&*E.Base, 0, TypeRepliTransaction::Tables);
    TAnalyseCoursEssai::Reponse = Gene(TypeObstacleSuperposition::rasGenantsSimplesDontNormaux);
    EXPECT_THROW(AjoutComposante(&*E.Base, D, D, Gr, A2, G::PartieDivision, o, LLiees),
                 EErreurGroupeComposanteCoursNormaux);
  }
  E.Journal.Appels.clear();
  TAnalyseCoursEssai::Reponse = nullptr;
  // The function is called without the service in front of it, since it takes the direct option
  // itself. It returns the group's number, as the service does.
  EXPECT_EQ(AjoutComposante(&*E.Base, D, D, Gr, A2, G::PartieDivision, o, LLiees), Gr);
  const std::string w = " " + VersUtf8(Annee.ToString());
  // The son takes the part A2, then its father takes K, the class of that part, both over the
  // year. The order matters, as the two lists are compared element by element.
  EXPECT_EQ(
      E.Journal.De("Correction.CreerRelation"),
      (std::vector<std::string>{
          "Correction.CreerRelation " + std::to_string(c) + " " + a2 + w,
          "Correction.CreerRelation " + std::to_string(LPere) + " " + std::to_string(K) + w}));
  // Analysed with the component in place, never through the course
  // resource service.
  EXPECT_EQ(E.Journal.De("Analyse").size(), 1u);
  EXPECT_TRUE(E.Journal.De("Ressources").empty());
  EXPECT_EQ(Parties(), (std::vector<uint32_t>{A1, A2}));
}

TEST_F(GestionGroupe, SuppressionRefuseeTantQueDesNotes) {
  Composante(G::PartieDivision, A1);
  Composante(G::PartieDivision, A2);
  const uint32_t e = Eleve({A1});
  // A second pupil of the same part without any mark: the list below must name the marked one
  // alone.
  Eleve({A1});
  Note(e, 3);
  const TypeDateEffet LAnnee = TypeDateEffet::MakeAnnuel();
  std::vector<uint32_t> LNotes, LEvaluations, LStages;
  // 0x01 stands for marks. The three lists are filled by the call, and the first one receives
  // pupils, not marks or assignments.
  EXPECT_EQ(I->TesterSuppressionComposante(LAnnee, Gr, LNotes, LEvaluations, LStages, A1,
                                           G::PartieDivision),
            0x01);
  EXPECT_EQ(LNotes, std::vector<uint32_t>{e});
  EXPECT_EQ(Parties(), (std::vector<uint32_t>{A1, A2}));
  // Without forcing the removal raises, and neither the composition nor the mark has changed
  // afterwards.
  EXPECT_THROW(Supprimer(A1, LAnnee), EErreurGroupeComposanteNotes);
  EXPECT_EQ(Parties(), (std::vector<uint32_t>{A1, A2}));
  EXPECT_EQ(E.Base->XiNoteDEleve()->NbArticles(), 1);
  EXPECT_TRUE(E.Journal.De("Note.Supprimer").empty());
  // An unknown group, or a part that is not a component: nothing changes.
  EXPECT_EQ(Refus([&] {
              S->SupprimerUneComposanteDuGroupe(LAnnee, E.Base->XiGroupe()->DernierIdent() + 7, A1,
                                                G::PartieDivision, false, false, false, false,
                                                false);
            }),
            "Article inexistant");
  // B1 exists but is not a component of the group; the answer is the same as for a group that does
  // not exist.
  EXPECT_EQ(Refus([&] { Supprimer(B1, LAnnee); }), "Article inexistant");
  EXPECT_EQ(Parties(), (std::vector<uint32_t>{A1, A2}));
  // A part without marked pupils leaves.
  EXPECT_EQ(I->TesterSuppressionComposante(LAnnee, Gr, LNotes, LEvaluations, LStages, A2,
                                           G::PartieDivision),
            0);
  // The list still held the pupil found for A1; the call empties it before answering for A2.
  EXPECT_TRUE(LNotes.empty());
  EXPECT_EQ(Supprimer(A2, LAnnee), Gr);
  EXPECT_EQ(Parties(), std::vector<uint32_t>{A1});
}

TEST_F(GestionGroupe, SuppressionForceeEffaceLesNotes) {
  Composante(G::PartieDivision, A1);
  Composante(G::PartieDivision, A2);
  const uint32_t e = Eleve({A1});
  Note(e, 3);
  Note(e, 5, 65533);
  const TypeDateEffet LAnnee = TypeDateEffet::MakeAnnuel();
  // A failed deletion is the marks' refusal, and undoes the one before.
  E.Journal.Echecs.insert("Note.Supprimer 120 avec devoir");
  EXPECT_THROW(Supprimer(A1, LAnnee, true), EErreurGroupeComposanteNotes);
  EXPECT_EQ(E.Base->XiNoteDEleve()->NbArticles(), 2);
  EXPECT_EQ(Parties(), (std::vector<uint32_t>{A1, A2}));
  // The scripted failure would strike again on the second attempt if it stayed; the calls are
  // emptied too, so that the count below concerns the successful removal alone.
  E.Journal.Echecs.clear();
  E.Journal.Appels.clear();
  EXPECT_EQ(Supprimer(A1, LAnnee, true), Gr);
  EXPECT_EQ(E.Base->XiNoteDEleve()->NbArticles(), 0);
  EXPECT_EQ(E.Journal.De("Note.Supprimer").size(), 2u);
  EXPECT_EQ(Parties(), std::vector<uint32_t>{A2});
  // A mark that is no mark goes without forcing.
  const uint32_t f = Eleve({A2});
  Note(f, 7, 65531);
  // A2 was the last component. The removal leaves an empty group and still returns its number.
  EXPECT_EQ(Supprimer(A2, LAnnee), Gr);
  EXPECT_EQ(E.Base->XiNoteDEleve()->NbArticles(), 0);
}

TEST_F(GestionGroupe, DuplicationSelonLesPartiesQuiRestent) {
  Composante(G::PartieDivision, A1);
  Composante(G::PartieDivision, A2);
  const TypeDateEffet LDepuis =
      TypeDateEffet::MakeApres(E.Base->ParametresAnnee()->GetPremiereDate() + 30, false);
  const uint32_t LSeule = Eleve({A1});
  const uint32_t LDansLesDeux = Eleve({A1, A2});
  struct TCas {
    const char* Nom;
    uint32_t Eleve;
    int32_t Jour;
    bool Dupliquer;
  };
  // The old group has to be kept for history when a pupil marked before the date is in the leaving
  // part and in no remaining one. If the pupil is also in A2, he stays in the group and his marks
  // stay with him; a mark after the date asks for nothing.
  const TCas LCas[] = {
      {"marked before, in the leaving part only", LSeule, 3, true},
      {"marked before, also in a remaining part", LDansLesDeux, 3, false},
      {"marked after the date", LSeule, 40, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Removes the mark of the previous case, which would otherwise still count in this one.
    for (uint32_t n : E.Base->XiNoteDEleve()->GetNumerosArticles())
      E.Base->XiNoteDEleve()->Supprimer(n);
    Note(c.Eleve, c.Jour);
    EXPECT_EQ(DuplicationNecessaire(&*E.Base, Gr, LDepuis, true, {{G::PartieDivision, A1}}, {}),
              c.Dupliquer);
    // With the flag false the answer is no in all three cases, also where the marks alone would
    // call for a copy.
    EXPECT_FALSE(
        DuplicationNecessaire(&*E.Base, Gr, LDepuis, false, {{G::PartieDivision, A1}}, {}));
  }
}

TEST_F(GestionGroupe, DuplicationPourHistoriqueNommeeALaDate) {
  // Sets today's date for the duration of the test, since the dated names are built from it.
  const TSourceAujourdhuiModele LHorloge([] { return EncoderDate(2026, 12, 12); });
  Composante(G::PartieDivision, A1);
  // The existing row becomes the historical group and takes the dated name; the new row takes over
  // the name in use. Whatever refers to the old number therefore stays with history.
  const uint32_t LNouveau = DupliquerGroupePourHistorique(&*E.Base, Gr, true, false);
  ASSERT_NE(LNouveau, 0u);
  EXPECT_EQ(VersUtf8(E.Base->XiGroupe()->Article(Gr).NomKIV), "3A_12/12/2026");
  EXPECT_EQ(VersUtf8(E.Base->XiGroupe()->Article(Gr).NomMALVERO), "3A_12/12/2026");
  EXPECT_EQ(VersUtf8(E.Base->XiGroupe()->Article(LNouveau).NomKIV), "3A");
  EXPECT_EQ(VersUtf8(E.Base->XiGroupe()->Article(LNouveau).NomMALVERO), "3A");
  EXPECT_EQ(E.Base->XiRelationGroupeComposante()->ListerPartiesDuGroupe(LNouveau),
            std::vector<uint32_t>{A1});
  // Again the same day: the dated name is taken.
  const uint32_t LTroisieme = DupliquerGroupePourHistorique(&*E.Base, LNouveau, false, false);
  EXPECT_EQ(VersUtf8(E.Base->XiGroupe()->Article(LNouveau).NomKIV), "3A_12/12/2026_1");
  EXPECT_EQ(VersUtf8(E.Base->XiGroupe()->Article(LTroisieme).NomKIV), "3A");
  // An unknown group gives 0 and raises nothing, so a caller has to check the number it gets.
  EXPECT_EQ(
      DupliquerGroupePourHistorique(&*E.Base, E.Base->XiGroupe()->DernierIdent() + 9, true, false),
      0u);
  // Different names are each made free among their own kind.
  TypeGroupe x = E.Base->XiGroupe()->Article(LTroisieme);
  // From here the two names differ. The first has two dated names taken and goes to _2, while
  // "Latin" was never dated and needs no number: the search for a free name is made separately for
  // each kind.
  x.NomMALVERO = u"Latin";
  E.Base->XiGroupe()->Modifier(LTroisieme, x);
  const uint32_t LQuatrieme = DupliquerGroupePourHistorique(&*E.Base, LTroisieme, false, false);
  EXPECT_EQ(VersUtf8(E.Base->XiGroupe()->Article(LTroisieme).NomKIV), "3A_12/12/2026_2");
  EXPECT_EQ(VersUtf8(E.Base->XiGroupe()->Article(LTroisieme).NomMALVERO), "Latin_12/12/2026");
  EXPECT_EQ(VersUtf8(E.Base->XiGroupe()->Article(LQuatrieme).NomMALVERO), "Latin");
}

TEST_F(GestionGroupe, NomsLibresDePartiesEtDePartitions) {
  EXPECT_EQ(VersUtf8(NomPartieLibre(&*E.Base, PA, u"A3", 0)), "A3");
  // A free name comes back unchanged. A taken one gets a number on two digits, the last argument
  // plus one: 0 gives _01 and 4 gives _05. Numbers already taken are passed over, as the case
  // after the creation of A1_01 shows.
  EXPECT_EQ(VersUtf8(NomPartieLibre(&*E.Base, PA, u"A1", 0)), "A1_01");
  EXPECT_EQ(VersUtf8(NomPartieLibre(&*E.Base, PA, u"A1", 4)), "A1_05");
  Partie(PA, u"A1_01");
  EXPECT_EQ(VersUtf8(NomPartieLibre(&*E.Base, PA, u"A1", 0)), "A1_02");
  // Here the number is passed by reference and tells what was used: it stays 0 when the name was
  // free and becomes 1 with PA_01.
  uint32_t n = 0;
  EXPECT_EQ(VersUtf8(NomPartitionLibre(&*E.Base, K, u"PC", n)), "PC");
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(VersUtf8(NomPartitionLibre(&*E.Base, K, u"PA", n)), "PA_01");
  EXPECT_EQ(n, 1u);
}

TEST_F(GestionGroupe, DernierComposanteRetireeDesCours) {
  Composante(G::PartieDivision, A1);
  const uint32_t c = Cours();
  const std::string g = std::to_string(Gr), a = std::to_string(A1), k = std::to_string(c);
  const TypeDateEffet LAnnee = TypeDateEffet::MakeAnnuel();
  // Kept empty in its courses: only the component goes.
  {
    // The transaction takes back the rows but not the journal, which is plain memory: hence the
    // calls emptied by hand before the scope ends.
    TPorteeTransaction LEssai(&*E.Base, 0, TypeRepliTransaction::Tables);
    // Not forced, but the emptied group is kept: its course loses the part and nothing is asked
    // about the group.
    EXPECT_EQ(Supprimer(A1, LAnnee, false, true), Gr);
    EXPECT_EQ(E.Journal.De("Ressources"), std::vector<std::string>{"Ressources " + k + " 3 " + a});
    E.Journal.Appels.clear();
  }
  EXPECT_EQ(Parties(), std::vector<uint32_t>{A1});
  EXPECT_EQ(Supprimer(A1, LAnnee), Gr);
  // The part leaves first, then the group, genre 1. The group's removal carries the option that
  // leaves components aside, since the part has already been dealt with.
  EXPECT_EQ(E.Journal.De("Ressources"),
            (std::vector<std::string>{"Ressources " + k + " 3 " + a,
                                      "Ressources " + k + " 1 " + g + " sans composantes"}));
  EXPECT_TRUE(Parties().empty());
}

TEST_F(GestionGroupe, RefusDuCoursAnnuleToutEtRendZero) {
  Composante(G::PartieDivision, A1);
  Composante(G::PartieDivision, A2);
  const uint32_t c = Cours();
  TRessourcesCoursEssai::Refuser = true;
  // The level of nesting is taken before the call, to check that a failure closes every
  // transaction the service opened.
  const int32_t LNiveau = E.Base->XiGroupe()->NiveauTransaction();
  // A refusal by the courses gives 0 and does not raise, unlike a refusal for marks. The course
  // altered by the double before its refusal is back to its first value too.
  EXPECT_EQ(Supprimer(A1, TypeDateEffet::MakeAnnuel()), 0u);
  EXPECT_EQ(E.Base->XiGroupe()->NiveauTransaction(), LNiveau);
  EXPECT_EQ(Parties(), (std::vector<uint32_t>{A1, A2}));
  EXPECT_EQ(E.Base->XiCours()->Article(c).ValeurTri1, 0);
}

// In a substitute of the group the component leaves over the weeks of the
// date of effect, the emptied group too; a kept group also leaves the
// weeks before it. A refusal of the substitutes keeps everything.
TEST_F(GestionGroupe, RetraitDesSubstitutsDuGroupe) {
  Composante(G::PartieDivision, A1);
  Composante(G::PartieDivision, A2);
  const uint32_t s = Cours(TypeStatutCours::EnseignementRemplacement);
  // Hides the fixture's service pointer inside this test. The removals go through the Supprimer
  // helper, which still uses the member.
  const std::string S = std::to_string(s) + " ";
  const std::string P = std::to_string(uint32_t(G::PartieDivision)) + " ";
  // The text of the group leaving: its genre and number, then >0 for no replacement. The number of
  // weeks is added by each check.
  const std::string R = std::to_string(uint32_t(G::Groupe)) + " " + std::to_string(Gr) + ">0 ";
  const std::string LAnnee = std::to_string(Annee.NombreSemaines());
  // The whole text is the key, number of weeks included, so only the removal of A2 over the full
  // year is refused. The double's own exception then reaches the test as it is.
  E.Journal.Echecs.insert("Substitut.Modifier " + S + P + std::to_string(A2) + ">0 " + LAnnee);
  EXPECT_EQ(Refus([&] { Supprimer(A2, TypeDateEffet::MakeAnnuel()); }), "refusé par le double");
  EXPECT_EQ(Parties(), (std::vector<uint32_t>{A1, A2}));
  E.Journal.Echecs.clear();
  E.Journal.Appels.clear();
  // From the sixth week: the group stays in the weeks before it.
  const TypeDateEffet LDate =
      TypeDateEffet::MakeApres(E.Base->ParametresAnnee()->GetPremiereDate() + 35, false);
  TypeDomaine LEffet;
  // The weeks are asked of the base and not written by hand, so the test holds whatever the
  // calendar of the year. In what follows, the difference gives the weeks before the date and the
  // product those that the course shares with the effect.
  E.Base->RequetesCours()->DomaineDeDateEffetCours(s, LDate, LEffet);
  const TypeDomaine LAvant = Annee - LEffet;
  // Without weeks before the date, the second call expected below would have nothing to cover.
  ASSERT_FALSE(LAvant.EstVide());
  EXPECT_EQ(Supprimer(A2, LDate), Gr);
  EXPECT_EQ(E.Journal.De("Substitut.Modifier"),
            (std::vector<std::string>{
                "Substitut.Modifier " + S + P + std::to_string(A2) + ">0 " +
                    std::to_string((Annee * LEffet).NombreSemaines()),
                "Substitut.Modifier " + S + R + std::to_string(LAvant.NombreSemaines())}));
  E.Journal.Appels.clear();
  // The last component: the emptied group leaves the substitute too.
  EXPECT_EQ(Supprimer(A1, TypeDateEffet::MakeAnnuel()), Gr);
  // The count is again the whole year although the first removal had fewer weeks: the substitutes'
  // double notes its calls and leaves the relations untouched.
  EXPECT_EQ(
      E.Journal.De("Substitut.Modifier"),
      (std::vector<std::string>{"Substitut.Modifier " + S + P + std::to_string(A1) + ">0 " + LAnnee,
                                "Substitut.Modifier " + S + R + LAnnee}));
}

// In a historical course the component leaves over the weeks of the date
// of effect with every group of the course that holds it; the emptied
// group leaves too, also outside the date of effect.
TEST_F(GestionGroupe, RetraitDesHistoriquesDuGroupe) {
  Composante(G::PartieDivision, A1);
  Composante(G::PartieDivision, A2);
  // Another group of the same course that holds A2 alone. It must leave with A2, whereas group 3A
  // still has A1 and stays.
  const uint32_t LAvecA2 = Groupe(u"AVECA2", {A2});
  const uint32_t h = Cours(TypeStatutCours::EnseignementHistorique);
  for (auto [g, r] : std::vector<std::pair<G, uint32_t>>{
           {G::PartieDivision, A2}, {G::Groupe, Gr}, {G::Groupe, LAvecA2}})
    Relation(h, g, r, Annee);
  TXiRelationCoursRessource* t = E.Base->XiRelationCoursRessource();
  // Joins the weeks of all the relations of a resource, since a removal over some weeks may leave
  // several rows or none. No row gives an empty domain.
  auto Semaines = [&](G AGenre, uint32_t ARessource) {
    TypeDomaine d;
    for (uint32_t n : t->ListerRelationsDuCoursEtRessource(h, AGenre, ARessource))
      d = d + t->Article(n).DomaineRelation;
    return d;
  };
  EXPECT_EQ(Supprimer(A2, TypeDateEffet::MakeAnnuel()), Gr);
  EXPECT_TRUE(Semaines(G::PartieDivision, A2).EstVide());
  EXPECT_TRUE(Semaines(G::Groupe, LAvecA2).EstVide());
  EXPECT_EQ(Semaines(G::Groupe, Gr), Annee);
  EXPECT_EQ(Semaines(G::PartieDivision, A1), Annee);
  const TypeDateEffet LDate =
      TypeDateEffet::MakeApres(E.Base->ParametresAnnee()->GetPremiereDate() + 35, false);
  TypeDomaine LEffet;
  E.Base->RequetesCours()->DomaineDeDateEffetCours(h, LDate, LEffet);
  // Makes sure that some weeks come before the date; otherwise the check on what remains of A1
  // would pass on two empty domains.
  ASSERT_FALSE((Annee - LEffet).EstVide());
  EXPECT_EQ(Supprimer(A1, LDate), Gr);
  // A1 stays in the weeks before the date, yet the group, now without any component, is gone from
  // the whole course.
  EXPECT_EQ(Semaines(G::PartieDivision, A1), Annee - LEffet);
  EXPECT_TRUE(Semaines(G::Groupe, Gr).EstVide());
}

// The group joins a historical course only over weeks where each of its
// components already is a resource of it.
TEST_F(GestionGroupe, GroupeAjouteAUnHistoriqueDeMemesComposantes) {
  Composante(G::PartieDivision, A1);
  Composante(G::PartieDivision, A2);
  TypeDomaine LDebut;
  // Weeks 1 to 10 of the fifteen. A2 is in the course for these alone, so the group fits over them
  // but not over the year, where A2 is missing from weeks 11 to 15.
  for (int32_t w = 1; w <= 10; ++w) LDebut.AjouterSemaine(w);
  const uint32_t h = Cours(TypeStatutCours::EnseignementHistorique);
  Relation(h, G::PartieDivision, A2, LDebut);
  const uint32_t LNormal = Cours();
  const int32_t LRelations = E.Base->XiRelationCoursRessource()->NbArticles();
  struct TCas {
    const char* Nom;
    uint32_t Cours, Groupe;
    TypeDomaine Semaines;
    std::string Refus;
  };
  const TCas LCas[] = {
      {"A2 absent from some weeks", h, Gr, Annee,
       "ajout sur historique possible seulement avec groupe dont composantes déjà présentes"},
      {"a normal course", LNormal, Gr, LDebut, "Le cours n'est pas un cours historique"},
      {"an unknown group", h, E.Base->XiGroupe()->DernierIdent() + 3, LDebut, "Article inexistant"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Refus([&] {
                S->AjouterGroupeACoursHistoriqueDeMemesComposantes(c.Cours, c.Semaines, c.Groupe);
              }),
              c.Refus);
    // The count is compared after each refusal, since a row left by one case would also distort
    // the final count.
    EXPECT_EQ(E.Base->XiRelationCoursRessource()->NbArticles(), LRelations);
  }
  // Returns the number of the course and not that of the group.
  EXPECT_EQ(S->AjouterGroupeACoursHistoriqueDeMemesComposantes(h, LDebut, Gr), h);
  EXPECT_EQ(E.Journal.De("Correction.CreerRelation"),
            std::vector<std::string>{"Correction.CreerRelation " + std::to_string(h) + " " +
                                     std::to_string(Gr) + " " + VersUtf8(LDebut.ToString())});
  // Already there: nothing more.
  EXPECT_EQ(S->AjouterGroupeACoursHistoriqueDeMemesComposantes(h, LDebut, Gr), h);
  EXPECT_EQ(E.Base->XiRelationCoursRessource()->NbArticles(), LRelations + 1);
}

TEST_F(GestionGroupe, ElevesDansDeuxGroupesSelonLesCausesDuLien) {
  Composante(G::PartieDivision, A1);
  const TDateTime d = E.Base->ParametresAnnee()->GetPremiereDate();
  TypeGroupe g;
  E.Base->XiGroupe()->ValeursParDefaut(g);
  g.NomKIV = u"AUTRE";
  g.NomMALVERO = u"AUTRE";
  const uint32_t LAutre = E.Refs.Creer(E.Base->XiGroupe(), g);
  const uint32_t LAbsent = E.Base->XiGroupe()->DernierIdent() + 5;
  // An unknown group gives 0x1000, and so does a class number of 0: the word covers any argument
  // that names nothing.
  EXPECT_EQ(I->TesterElevesDansDeuxGroupes(Gr, LAbsent, K, d, d + 10), 0x1000);
  EXPECT_EQ(I->TesterElevesDansDeuxGroupes(Gr, LAutre, 0, d, d + 10), 0x1000);
  // Puts A1 and B1 together in a third group. That is what links the two parts later on, without
  // either tested group being involved.
  const uint32_t LCommun = Groupe(u"COMMUN", {A1, B1});
  const int32_t LPartitions = E.Base->XiPartition()->NbArticles();
  const int32_t LPartiesAvant = E.Base->XiPartieDeClasse()->NbArticles();
  const int32_t LComposantes = E.Base->XiRelationGroupeComposante()->NbArticles();
  // The other group without a part of the class answers from a temporary
  // GAEV part that the simulation takes back.
  EXPECT_EQ(I->TesterElevesDansDeuxGroupes(Gr, LAutre, K, d, d + 10), 0);
  EXPECT_EQ(E.Base->XiPartition()->NbArticles(), LPartitions);
  EXPECT_EQ(E.Base->XiPartieDeClasse()->NbArticles(), LPartiesAvant);
  EXPECT_EQ(E.Base->XiRelationGroupeComposante()->NbArticles(), LComposantes);
  // A1 and B1 meet in a group: the link's cause, where linked parts may
  // not, unless pupils already share them over the whole period.
  TypeOptionsNebrix o = OptionsNebrix();
  o.LiensPossiblesDansCoursEtGroupe = false;
  // The changed options hold while this object lives, so the other tests find theirs again. The
  // record is a copy of the options in force with the one value altered.
  const TOptionsNebrixTemporaires LOptions(o);
  Composante(LAutre, G::PartieDivision, B1);
  // The other group now holds B1, which the third group links to A1, and linked parts are not
  // allowed here: 0x0004.
  EXPECT_EQ(I->TesterElevesDansDeuxGroupes(Gr, LAutre, K, d, d + 10), 0x0004);
  // One pupil who is in both parts all year is enough for the answer to become 0, the options
  // being the same.
  Eleve({A1, B1});
  EXPECT_EQ(I->TesterElevesDansDeuxGroupes(Gr, LAutre, K, d, d + 10), 0);
  EXPECT_EQ(E.Base->XiRelationPartiesDeClasse()->NbArticles(), 0);
  // Group 3A now holds B1 as the other group does, so the two share a part and not just a link;
  // this has its own word, 0x0800. The groups are also given in the opposite order.
  Composante(G::PartieDivision, B1);
  EXPECT_EQ(I->TesterElevesDansDeuxGroupes(LAutre, Gr, K, d, d + 10), 0x0800);
  EXPECT_NE(LCommun, 0u);
}

// The service over a loopback dispatch whose connection has the rights of
// AConnexion.
template <class I>
class TAppelantGroupe {
 public:
  TAppelantGroupe(essai_structure::TEcoleEssai& AEcole, essai_structure::TConnexion AConnexion) {
    // Each end needs the other, one to carry the calls and one to carry the answers.
    FServeur->Relier(FClient.get());
    FClient->Relier(FServeur.get());
    Nouveau<TServiceGestionGroupe>(FServeur->GetListeProxies(), nullptr, &*AEcole.Base);
    // The rights are set on the server end, so they are judged where the call arrives and not
    // where it is made.
    FServeur->SetAutorisationInvocation(Nouveau<essai_structure::TCanalEssai>(AConnexion));
    FProxy = Nouveau<TProxyGeneriqueServiceInvocable>(InfoServiceInvocable<I>(), false,
                                                      KTousTypesDeClient);
    FProxy->SetInvocateurService(
        Nouveau<TNetInvocateurService>(FClient, 1, KIdentifiantListeProxiesPropre));
  }
  // Undoes the constructor's steps from the last to the first, while both ends still exist: the
  // proxy loses its way to the client before the service is taken off the list.
  ~TAppelantGroupe() {
    FProxy->SetInvocateurService(nullptr);
    FServeur->SetAutorisationInvocation(nullptr);
    FServeur->GetListeProxies()->Vider();
  }
  // Lets a test call the remote service just as it calls the local one.
  IPtr<I> operator->() const { return As<I>(FProxy); }

 private:
  IPtr<TInterlocuteurBoucle> FServeur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> FClient = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<TProxyGeneriqueServiceInvocable> FProxy;
};

TEST_F(GestionGroupe, DistantDroitsEtIntegriteLocaleSeulement) {
  const TypeDateEffet d = TypeDateEffet::MakeAnnuel();
  // A remote call names rows by their identifiers, while the local tests pass record numbers. The
  // number that comes back is an identifier too, which is why it is compared with this one.
  const uint32_t g = E.Base->XiGroupe()->GetIdent(Gr);
  const uint32_t a = E.Base->XiPartieDeClasse()->GetIdent(A1);
  TAppelantGroupe<IServiceGestionGroupe> LLecteur(E, essai_structure::TConnexion::Consultation);
  // The reading connection is turned away before the service changes anything: the composition is
  // still empty afterwards.
  EXPECT_NE(Refus([&] {
              LLecteur->AjouterUneComposanteAuGroupe(d, d, g, a, G::PartieDivision, false, false);
            }).find("refusé"),
            std::string::npos);
  EXPECT_TRUE(Parties().empty());
  TAppelantGroupe<IServiceGestionGroupe> LModifieur(E, essai_structure::TConnexion::Modification);
  uint32_t r = 0;
  EXPECT_EQ(Refus([&] {
              r = LModifieur->AjouterUneComposanteAuGroupe(d, d, g, a, G::PartieDivision, false,
                                                           false);
            }),
            "(rien)");
  EXPECT_EQ(r, g);
  EXPECT_EQ(Parties(), std::vector<uint32_t>{A1});
  // The same service also offers the integrity interface, but not from a distance: even the
  // administrator's connection gets an error. Its text is not checked, only that something was
  // raised.
  TAppelantGroupe<IServiceIntegriteGestionGroupe> LIntegrite(
      E, essai_structure::TConnexion::Administrateur);
  std::vector<uint32_t> n, v, s;
  EXPECT_NE(
      Refus([&] { LIntegrite->TesterSuppressionComposante(d, g, n, v, s, a, G::PartieDivision); }),
      "(rien)");
}

}  // namespace essai_gestion_groupe
}  // namespace tessaron
