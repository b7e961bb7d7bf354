// A graded school for the grading verifiers: two classes, a group over
// both, subjects of one subject group, teachers, grading services (whole
// class, whole group with its parts, sub-services), tests and marks. The
// services the repairs call are recording doubles writing the tables as the
// real ones would; a call named in the journal's failures raises, and a
// "<name>.Sourd" failure makes a creation answer nothing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/interfaces/grading/ServiceSco_Devoir.h"
#include "school/interfaces/grading/ServiceSco_ExamenScolaire.h"
#include "school/interfaces/grading/ServiceSco_NoteDEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationDevoirService.h"
#include "school/interfaces/grading/ServiceSco_RelationNiveauMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationService.h"
#include "school/interfaces/grading/ServiceSco_RelationProfMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/structure/ServiceSco_SousMatiere.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_SousMatiere.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron {
namespace essai_notation_verifiee {

using essai_structure::TDouble;
using essai_structure::TJournal;

// Writes grading services the way the repairs expect. Mind the two kinds of key: calls take record
// numbers, while IdentServicePere holds the father's Ident, so each creation converts one into the
// other.
class TServicesEssai : public TDouble, public TNonApplicable_IServiceService {
 public:
  TS_CLASSE(TServicesEssai, TDouble)
  TS_INTERFACES(IServiceService)
  using TDouble::TDouble;
  void Creer(TypeService& s, std::span<const uint32_t>, uint32_t& ACree) override {
    // The text holds the subject and the class but not the group, so the services of two groups
    // look alike in the journal.
    J->Noter("Service.Creer " + N(s.NumeroMatiere) + " " + N(s.NumeroClasse));
    ACree = B->XiService()->CreerArticle(s);
    // Read back after creation because the father field needs the Ident of the stored record.
    TypeService c = B->XiService()->Article(ACree);
    // A subject service with a class alone or a group alone becomes its own father. With class 3
    // and group 5 both set it is a part of a group, and the father given by the caller is kept.
    if (c.GenreService == GS_Matiere && !(c.NumeroClasse && c.NumeroGroupe)) {
      c.IdentServicePere = c.Ident;
      B->XiService()->Modifier(ACree, c);
    }
  }
  // Here g is the number of the group's service, not of the group. The part copies that service,
  // takes class c and has the group's service as father.
  void CreerServicePartieGroupePourClasse(uint32_t g, uint32_t c, uint32_t& ACree) override {
    J->Noter("Service.CreerPartie " + N(g) + " " + N(c));
    TypeService s = B->XiService()->Article(g);
    // Cleared so that the copy doesn't carry the Ident of the service it was taken from; otherwise
    // father and part would present the same identity.
    s.Ident = 0;
    s.NumeroClasse = c;
    s.IdentServicePere = B->XiService()->GetIdent(g);
    ACree = B->XiService()->CreerArticle(s);
  }
  void Modifier(uint32_t n, TypeService& s) override {
    J->Noter("Service.Modifier " + N(n));
    B->XiService()->Modifier(n, s);
  }
  void ModifierMatiere(uint32_t n, uint32_t m, uint32_t sm) override {
    J->Noter("Service.ModifierMatiere " + N(n) + " " + N(m) + " " + N(sm));
    TypeService s = B->XiService()->Article(n);
    // NumeroMatiere holds a subject for a GS_Matiere service and a sub-subject for the others, so
    // the genre decides which of the two arguments is stored. Both are noted.
    s.NumeroMatiere = s.GenreService == GS_Matiere ? m : sm;
    B->XiService()->Modifier(n, s);
  }
  // The flag for the group is only noted; parts and sub-services are left in the table, and a test
  // that expects them gone must look for their own calls.
  void Supprimer(uint32_t n, bool g) override {
    J->Noter("Service.Supprimer " + N(n) + (g ? " groupe" : ""));
    B->XiService()->DoSupprimer(n);
  }
  // A sub-service of the same class and group; tests are not moved.
  void CreerSousService(uint32_t n, uint32_t sm, uint16_t k, bool d, bool, uint32_t p,
                        uint32_t& ACree) override {
    // With service 7, k = 1, tests wanted and teacher 4, the text is "Service.CreerSousService 7 1
    // devoirs 4"; without tests it is "Service.CreerSousService 7 1 4". The sub-subject isn't in
    // it.
    J->Noter("Service.CreerSousService " + N(n) + " " + N(k) + (d ? " devoirs " : " ") + N(p));
    TypeService s = B->XiService()->Article(n);
    // As for a part, the copy drops the Ident of its source, then names that source as father
    // through GetIdent.
    s.Ident = 0;
    s.GenreService = GS_SousMatiere;
    s.NumeroMatiere = sm;
    s.NumeroProfesseur = p;
    s.IdentServicePere = B->XiService()->GetIdent(n);
    ACree = B->XiService()->CreerArticle(s);
  }
};

// Links between grading periods and services, with their active flag and their option on marks
// above 10.
class TPeriodesServiceEssai : public TDouble,
                              public TNonApplicable_IServiceRelationPeriodeNotationService {
 public:
  TS_CLASSE(TPeriodesServiceEssai, TDouble)
  TS_INTERFACES(IServiceRelationPeriodeNotationService)
  using TDouble::TDouble;
  void Creer(uint32_t p, uint32_t s, uint32_t& ACree) override {
    J->Noter("PeriodeService.Creer " + N(p) + " " + N(s));
    // Set before the mute test, so a muted creation gives the caller 0 and not an old value. The
    // call has already been noted by then.
    ACree = 0;
    if (J->Echecs.contains("PeriodeService.Sourd")) return;
    TypeRelationPeriodeNotationService r;
    r.NumeroPeriodeNotation = p;
    r.NumeroService = s;
    ACree = B->XiRelationPeriodeNotationService()->CreerArticle(r);
  }
  // Writes the caller's record with all its fields. The "PeriodeService.Sourd" failure isn't
  // consulted here, so it mutes Creer alone.
  void CreerSurModele(TypeRelationPeriodeNotationService& r, uint32_t& ACree) override {
    J->Noter("PeriodeService.CreerSurModele " + N(r.NumeroPeriodeNotation) + " " +
             N(r.NumeroService));
    ACree = B->XiRelationPeriodeNotationService()->CreerArticle(r);
  }
  // The new state is spelled out, as in "PeriodeService.Active 8 non", so switching on and off can
  // be told apart in the journal.
  void ModifierPeriodeActive(uint32_t n, bool a) override {
    J->Noter("PeriodeService.Active " + N(n) + (a ? " oui" : " non"));
    TypeRelationPeriodeNotationService r = B->XiRelationPeriodeNotationService()->Article(n);
    r.PeriodeActive = a;
    B->XiRelationPeriodeNotationService()->Modifier(n, r);
  }
  // This change isn't noted in the journal: a test has to read the record to see it.
  void ModifierUniquementNotesSupA10(uint32_t n, bool u) override {
    TypeRelationPeriodeNotationService r = B->XiRelationPeriodeNotationService()->Article(n);
    r.UniquementNotesSupA10 = u;
    B->XiRelationPeriodeNotationService()->Modifier(n, r);
  }
};

// Creates sub-subjects, either with a label given by the caller or with the label of the parent
// subject.
class TSousMatieresEssai : public TDouble, public TNonApplicable_IServiceSousMatiere {
 public:
  TS_CLASSE(TSousMatieresEssai, TDouble)
  TS_INTERFACES(IServiceSousMatiere)
  using TDouble::TDouble;
  void Creer(uint32_t m, const UString& l, uint32_t& ACree) override {
    J->Noter("SousMatiere.Creer " + N(m) + " " + VersUtf8(l));
    TypeSousMatiere s;
    s.NumeroMatiereMere = m;
    s.Libelle = l;
    ACree = B->XiSousMatiere()->CreerArticle(s);
  }
  void CreerDeMatiere(uint32_t m, uint32_t& ACree) override {
    J->Noter("SousMatiere.CreerDeMatiere " + N(m));
    TypeSousMatiere s;
    s.NumeroMatiereMere = m;
    // The label is read from the subject at the time of the call; renaming the subject later
    // doesn't change the sub-subject.
    s.Libelle = B->XiMatiere()->Article(m).Libelle;
    ACree = B->XiSousMatiere()->CreerArticle(s);
  }
};

// Assigns a level to a subject group by writing one relation record.
class TNiveauxMetaEssai : public TDouble, public TNonApplicable_IServiceRelationNiveauMetaMatiere {
 public:
  TS_CLASSE(TNiveauxMetaEssai, TDouble)
  TS_INTERFACES(IServiceRelationNiveauMetaMatiere)
  using TDouble::TDouble;
  void AffecterNiveauALaMetaMatiere(uint32_t n, uint32_t m, uint32_t& ACree) override {
    J->Noter("NiveauMeta.Affecter " + N(n) + " " + N(m));
    // The same pattern as for the periods: "NiveauMeta.Sourd" leaves the call noted, the table
    // unchanged and the answer at 0.
    ACree = 0;
    if (J->Echecs.contains("NiveauMeta.Sourd")) return;
    TypeRelationNiveauMetaMatiere r;
    r.NumeroNiveau = n;
    r.NumeroMetaMatiere = m;
    ACree = B->XiRelationNiveauMetaMatiere()->CreerArticle(r);
  }
};

// Moves or deletes tests, leaving marks and service relations to the doubles that hold them.
class TDevoirsEssai : public TDouble, public TNonApplicable_IServiceDevoir {
 public:
  TS_CLASSE(TDevoirsEssai, TDouble)
  TS_INTERFACES(IServiceDevoir)
  using TDouble::TDouble;
  // Only the test's own service field changes. RelationDevoirService records that name the old
  // service stay as they are.
  void ModifierService(uint32_t d, uint32_t s, bool) override {
    J->Noter("Devoir.ModifierService " + N(d) + " " + N(s));
    TypeDevoir r = B->XiDevoir()->Article(d);
    r.NumeroService = s;
    B->XiDevoir()->Modifier(d, r);
  }
  void Supprimer(uint32_t d) override {
    J->Noter("Devoir.Supprimer " + N(d));
    B->XiDevoir()->DoSupprimer(d);
  }
};

// Creates and destroys the records that tie a test to a service and its periods.
class TRelationsDevoirEssai : public TDouble, public TNonApplicable_IServiceRelationDevoirService {
 public:
  TS_CLASSE(TRelationsDevoirEssai, TDouble)
  TS_INTERFACES(IServiceRelationDevoirService)
  using TDouble::TDouble;
  void AffecterDevoirAuService(uint32_t d, uint32_t s, uint32_t p, uint32_t q,
                               uint32_t& ACree) override {
    // The secondary period q is stored but not noted; a test that cares about it has to read the
    // record.
    J->Noter("RelationDevoir.Affecter " + N(d) + " " + N(s) + " " + N(p));
    TypeRelationDevoirService r;
    r.NumeroDevoir = d;
    r.NumeroService = s;
    r.NumeroPeriodeNotationPrincipale = p;
    r.NumeroPeriodeNotationSecondaire = q;
    ACree = B->XiRelationDevoirService()->CreerArticle(r);
  }
  void Detruire(uint32_t n) override {
    J->Noter("RelationDevoir.Detruire " + N(n));
    B->XiRelationDevoirService()->DoSupprimer(n);
  }
};

// Derives from the interface itself and not from a TNonApplicable_ base, so a pure method added to
// IServiceNoteDEleve must be overridden here too, or the class becomes abstract and can't be
// registered.
class TNotesEssai : public TDouble, public virtual IServiceNoteDEleve {
 public:
  TS_CLASSE(TNotesEssai, TDouble)
  TS_INTERFACES(IServiceNoteDEleve)
  using TDouble::TDouble;
  // Only noted: no mark is written and the output number is left as the caller had it.
  void Creer(uint16_t, uint16_t, uint32_t, uint32_t, bool, uint32_t&) override {
    J->Noter("Note.Creer");
  }
  // Noted with the record number alone. The stored mark keeps its old value, so a test should
  // check the call and not the table.
  void ModifierValeur(uint32_t n, uint16_t, uint16_t, bool) override {
    J->Noter("Note.ModifierValeur " + N(n));
  }
  // Unlike the two methods above, this one does change the table.
  void Supprimer(uint32_t n, bool) override {
    J->Noter("Note.Supprimer " + N(n));
    B->XiNoteDEleve()->DoSupprimer(n);
  }
};

// Changes the origin of an exam. The fixture's constructor doesn't register this double; a test
// that needs it calls Inscrire with this class.
class TExamensEssai : public TDouble, public TNonApplicable_IServiceExamenScolaire {
 public:
  TS_CLASSE(TExamensEssai, TDouble)
  TS_INTERFACES(IServiceExamenScolaire)
  using TDouble::TDouble;
  void ModifierOrigineCreation(uint32_t n, const TypeOrigineCreationExamenScolaire& o) override {
    J->Noter("Examen.ModifierOrigine " + N(n));
    TypeExamenScolaire r = B->XiExamenScolaire()->Article(n);
    r.OrigineCreation = o;
    B->XiExamenScolaire()->Modifier(n, r);
  }
};

// GoogleTest builds a new fixture for each test, so each one starts with the same fresh school and
// an empty set of grading services, tests and marks, which it adds through the helpers below.
class TEcoleNotee : public ::testing::Test {
 protected:
  TEcoleNotee() {
    // The base receives the address of the proxy list, not a filled list, so doubles added after
    // this line, even from a test's body, go into the list the base uses.
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    Inscrire<IServiceService, TServicesEssai>();
    Inscrire<IServiceRelationPeriodeNotationService, TPeriodesServiceEssai>();
    Inscrire<IServiceSousMatiere, TSousMatieresEssai>();
    Inscrire<IServiceRelationNiveauMetaMatiere, TNiveauxMetaEssai>();
    Inscrire<IServiceDevoir, TDevoirsEssai>();
    Inscrire<IServiceNoteDEleve, TNotesEssai>();
    Inscrire<IServiceRelationDevoirService, TRelationsDevoirEssai>();
    // The order of creation matters from here on: Matiere reads Meta, Classe reads Niveau, and the
    // group needs the numbers of both classes. Calling a helper earlier would store 0 in the
    // reference.
    TypeMetaMatiere mm;
    B()->XiMetaMatiere()->ValeursParDefaut(mm);
    mm.Libelle = u"Lettres";
    Meta = Refs.Creer(B()->XiMetaMatiere(), mm);
    TypeNiveau n;
    B()->XiNiveau()->ValeursParDefaut(n);
    n.Libelle = u"6e";
    Niveau = Refs.Creer(B()->XiNiveau(), n);
    Francais = Matiere(u"FRANCAIS");
    Maths = Matiere(u"MATHS");
    C1 = Classe(u"6A");
    C2 = Classe(u"6B");
    G = Groupe(u"G1", {C1, C2});
    P1 = Professeur(u"DUPONT");
    P2 = Professeur(u"MARTIN");
    // The position in this array becomes the standard number of the period and its index in
    // Periodes: Trimestre 1 is 0, Semestre 1 is 3, the annual period is 5. Inserting or moving a
    // line shifts them all.
    const std::pair<TypeOrigineCreationPeriodeNotation, const char16_t*> LPeriodes[] = {
        {OCPN_Pre_Trimestre1, u"Trimestre 1"}, {OCPN_Pre_Trimestre2, u"Trimestre 2"},
        {OCPN_Pre_Trimestre3, u"Trimestre 3"}, {OCPN_Pre_Semestre1, u"Semestre 1"},
        {OCPN_Pre_Semestre2, u"Semestre 2"},   {OCPN_Pre_Annuelle, u"Année continue"}};
    for (const auto& [o, l] : LPeriodes) {
      TypePeriodeNotation r;
      B()->XiPeriodeNotation()->ValeursParDefaut(r);
      r.OrigineCreation = o;
      r.Libelle = l;
      Periodes.push_back(Refs.Creer(B()->XiPeriodeNotation(), r));
      // Called after push_back, so the size minus one is the index of the period just added: 0 on
      // the first turn, 5 on the last.
      B()->XiPeriodeNotation()->SetNumeroStd(int32_t(Periodes.size() - 1), Periodes.back());
    }
  }
  // The base forgets the list first, then the list drops its doubles. Both happen before the
  // members are destroyed, while the journal, declared after Proxies and so destroyed before it,
  // is still there.
  ~TEcoleNotee() override {
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  template <class I, class S>
  void Inscrire() {
    essai_structure::InscrireDouble<I, S>(&Proxies, &*Base, &Journal);
  }
  TBaseXiSco* B() { return &*Base; }
  TXiService* T() { return B()->XiService(); }

  uint32_t Matiere(const char16_t* ALibelle) {
    TypeMatiere m;
    B()->XiMatiere()->ValeursParDefaut(m);
    // Label and code get the same text, and the subject joins the one subject group of the school,
    // so Meta must already be set.
    m.Libelle = ALibelle;
    m.Code = ALibelle;
    m.NumeroMetaMatiere = Meta;
    return Refs.Creer(B()->XiMatiere(), m);
  }
  // Writes the table directly, without the service's double, so preparing data leaves no call in
  // the journal.
  uint32_t SousMatiere(uint32_t AMatiere, const char16_t* ALibelle) {
    TypeSousMatiere s;
    s.NumeroMatiereMere = AMatiere;
    s.Libelle = ALibelle;
    return B()->XiSousMatiere()->CreerArticle(s);
  }
  uint32_t Classe(const char16_t* ANom) {
    TypeClasse c;
    B()->XiClasse()->ValeursParDefaut(c);
    c.Nom = ANom;
    // Every class made here is of the single level Niveau.
    c.NumeroNiveau = Niveau;
    return Refs.Creer(B()->XiClasse(), c);
  }
  uint32_t Groupe(const char16_t* ANom, std::initializer_list<uint32_t> AClasses) {
    TypeGroupe g;
    B()->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = g.NomMALVERO = ANom;
    const uint32_t n = Refs.Creer(B()->XiGroupe(), g);
    // Each class becomes a component of the group. An empty list gives a group without components.
    for (uint32_t c : AClasses) {
      TypeRelationGroupeComposante r;
      B()->XiRelationGroupeComposante()->ValeursParDefaut(r);
      r.NumeroGroupe = n;
      r.NumeroComposante = c;
      r.GenreComposante = TypeGenreRessource::Classe;
      Refs.Creer(B()->XiRelationGroupeComposante(), r);
    }
    return n;
  }
  uint32_t Professeur(const char16_t* ANom) {
    TypeProfesseur p;
    B()->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = ANom;
    return Refs.Creer(B()->XiProfesseur(), p);
  }

  // A service written as given; a subject service of a whole class or
  // group is its own father unless APere names another.
  uint32_t Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                   uint32_t AProfesseur, uint32_t APere = 0) {
    // Record numbers are passed, with 0 for no class or no group. A whole class is (class, 0), a
    // whole group (0, group) and a part (class, group).
    TypeService s;
    T()->ValeursParDefaut(s);
    s.GenreService = AGenre;
    s.NumeroMatiere = AMatiere;
    s.NumeroClasse = AClasse;
    s.NumeroGroupe = AGroupe;
    s.NumeroProfesseur = AProfesseur;
    const uint32_t n = T()->CreerArticle(s);
    // The record is read back for its Ident, then modified: a service can't name itself as father
    // before it has been created.
    s = T()->Article(n);
    // APere is a record number and is converted to an Ident here. With APere at 0 the service
    // becomes its own father whatever its genre, so the father must be given for a part or a
    // sub-service.
    s.IdentServicePere = APere != 0 ? T()->GetIdent(APere) : s.Ident;
    T()->Modifier(n, s);
    return n;
  }
  // Written without the table's checks, as a damaged base holds it.
  void EcrirePere(uint32_t AService, uint32_t AIdentPere) {
    // AIdentPere is an Ident and not a record number, unlike APere in Service. It may be one that
    // no service has, to make an orphan.
    TypeService s = T()->Article(AService);
    s.IdentServicePere = AIdentPere;
    // DoModifier is used in place of Modifier to get past the checks. ASSERT_TRUE leaves only this
    // helper on failure; the test's body goes on, with the failure recorded.
    ASSERT_TRUE(T()->DoModifier(AService, &s));
  }
  uint32_t Eleve(const UString& ANom) {
    TypeEleve e;
    B()->XiEleve()->ValeursParDefaut(e);
    e.Nom = ANom;
    return Refs.Creer(B()->XiEleve(), e);
  }
  // Dated ten days into the year.
  uint32_t Devoir(uint32_t AService) {
    // Sets the service on the test itself and nothing more; the relation with the service's period
    // is a separate record, made by RelationDevoir. Leaving it out gives a test without relation.
    TypeDevoir d;
    B()->XiDevoir()->ValeursParDefaut(d);
    d.NumeroService = AService;
    d.DateDevoir = TDateTime(B()->ParametresAnnee()->GetPremiereDate().Valeur + 10);
    return B()->XiDevoir()->CreerArticle(d);
  }
  // The service is passed again and may differ from the test's own, which gives a verifier a
  // disagreement to find. The secondary period isn't set here.
  uint32_t RelationDevoir(uint32_t ADevoir, uint32_t AService, uint32_t APeriode) {
    TypeRelationDevoirService r;
    r.NumeroDevoir = ADevoir;
    r.NumeroService = AService;
    r.NumeroPeriodeNotationPrincipale = APeriode;
    return B()->XiRelationDevoirService()->CreerArticle(r);
  }
  // In the class for the whole year.
  void DansClasse(uint32_t AEleve, uint32_t AClasse,
                  TypeGenreRessource AGenre = TypeGenreRessource::Classe) {
    // With another AGenre, such as a group, AClasse is the number of that resource. The dates are
    // read from the year's parameters, so the year must be set before the call.
    TypeRelationRessourceEleve r;
    r.GenreRessource = AGenre;
    r.NumeroRessource = AClasse;
    r.NumeroEleve = AEleve;
    r.DateDebut = B()->ParametresAnnee()->GetPremiereDate();
    r.DateFin = B()->ParametresAnnee()->GetDerniereDate();
    B()->XiRelationRessourceEleve()->CreerArticle(r);
  }
  // The mark is stored exactly as given. Neither the pupil's presence in the class nor an earlier
  // mark for the same test is checked, so duplicates and strays can be made.
  uint32_t Note(uint32_t ADevoir, uint32_t AEleve, uint16_t ANote) {
    TypeNoteDEleve n;
    n.NumeroDevoir = ADevoir;
    n.NumeroEleve = AEleve;
    n.Note = ANote;
    return B()->XiNoteDEleve()->CreerArticle(n);
  }

  // The checks of the declared verifier over its table; the pass's text.
  UString Passe(const char16_t* AVerificateur, bool ACorriger = true) {
    const TDeclarationVerificateur* d = VerificateurDeclare(AVerificateur);
    // An unknown name fails the test without stopping it, so the null pointer is handled on the
    // next line and an empty text returned. That empty text must not be read as a pass that found
    // nothing.
    EXPECT_NE(d, nullptr);
    if (!d) return {};
    auto v = Nouveau<TVerificateurTableSco>(B(), TableDeclaree(B(), d->Table), *d);
    // The pass is always explicit and manual; the correcting option is added by default, so Passe
    // may change the base. A test passes false for ACorriger to read the findings without asking
    // for repairs.
    const uint8_t o = (ACorriger ? COptVerifCorriger : 0) | COptVerifExplicite | COptVerifManuelle;
    return TexteCompletErreur(v->VerifierSpecifiques(CreerOptionsVerification(o), nullptr));
  }
  // A single rule through the patchers' registry.
  UString Regle(const char16_t* AClasse, const char16_t* ARegle) {
    // The rule reports through e. It stays null when there is nothing to report, and the answer is
    // then an empty text.
    IPtr<IErreur> e;
    ExecuterRegleVerification(B(), AClasse, ARegle, e);
    return e ? TexteCompletErreur(e) : UString();
  }

  // Declared first, so it is built before the members that are given its address and destroyed
  // after them.
  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  TListeProxiesServicesInvocables Proxies;
  // Its list of failures is read at each call, so a test can add or remove one between two passes.
  TJournal Journal;
  std::vector<uint32_t> Periodes;
  // Record numbers filled in by the constructor; 0 means not created yet.
  uint32_t Meta = 0, Niveau = 0, Francais = 0, Maths = 0, C1 = 0, C2 = 0, G = 0, P1 = 0, P2 = 0;
};

// Looks for a piece of text in a report, so that a test can check one message in the output of
// Passe or Regle without fixing the whole wording.
inline bool Contient(const UString& ATexte, const UString& AMorceau) {
  return ATexte.find(AMorceau) != UString::npos;
}

}  // namespace essai_notation_verifiee
}  // namespace tessaron
