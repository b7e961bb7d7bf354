// The forecast and staging verifiers together over the forecast kit broken
// on purpose: after a correcting pass every subject-per-MEF relation holds
// the forecast's links (an active relation without daughters whose MEF has
// a level: one link per kind with a positive duration, to the structure of
// its key; any other: none), and a pass that only checks calls no service
// and changes no record.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "database/OptionsVerification.h"
#include "database/XiObj.h"
#include "school/interfaces/forecast/ServiceSco_RelationDisciplineStructurePRV.h"
#include "school/interfaces/forecast/ServiceSco_RelationStructureMatiereMEF.h"
#include "school/interfaces/forecast/ServiceSco_StructurePRV.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEF.h"
#include "school/interfaces/structure/ServiceSco_RelationRelationsMatiereMEF.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_RelationRelationsMatiereMEF.h"
#include "school/verification/tests/GEPVerifieEssai.h"

namespace tessaron::essai_prevision_verifiee {

namespace {

// The last branch takes whatever is neither gdpClasse nor gdpDedoublee, so a new kind would read
// the reduced duration until it gets a branch of its own; the loops here pass just the three
// kinds.
TypeDuree DureeDuGenre(const TypeRelationMatiereMEF& r, TypeGenreDureePrev g) {
  return g == gdpClasse      ? r.DureeClasseEtablissement
         : g == gdpDedoublee ? r.DureeDedoubleeEtablissement
                             : r.DureeReduiteEtablissement;
}

// The structure of the relation's key for kind g; 0 when none.
uint32_t StructureDeCle(TBaseXiSco* B, uint32_t R, TypeGenreDureePrev g) {
  // Eight fields make the key: level, subject, sub-subject, discipline, weighting, duration, kind
  // and election mode. Two relations that agree on all eight share one structure, so a change to
  // any of them moves the relation to another structure.
  const TypeRelationMatiereMEF r = B->XiRelationMatiereMEF()->Article(R);
  // The MEF is read without testing that it exists, so the relation must have passed
  // PorteLaPrevision first, as both callers make sure.
  const uint32_t LNiveau = B->XiMEF()->Article(r.NumeroMEF).NumeroNiveau;
  const auto [LMatiere, LSousMatiere] = B->XiRelationMatiereMEF()->GetMatiereEtMatiereMere(R);
  // The first match in table order wins. If two structures held the same key, a link to the second
  // would be reported by Invariant as the structure of another key.
  for (uint32_t n : *B->XiStructurePRV()) {
    const TypeStructurePRV s = B->XiStructurePRV()->Article(n);
    if (s.NumeroNiveau == LNiveau && s.NumeroMatiere == LMatiere &&
        s.NumeroSousMatiere == LSousMatiere && s.NumeroDiscipline == r.NumeroDiscipline &&
        s.NumeroPonderation == r.NumeroPonderation && s.DureeMEF == DureeDuGenre(r, g) &&
        s.GenreDuree == g && s.Modalite == r.ModaliteDElection)
      return n;
  }
  // Zero tells the caller to make the structure; Invariant compares it with a linked structure's
  // number and so sees a mismatch.
  return 0;
}

// Daughters are counted in the mother-to-daughter table, not from the relations'
// NumeroRelationMere. The order of the tests matters: m holds the MEF only once Lire has
// succeeded, so a relation whose MEF is gone answers false before the level is looked at.
bool PorteLaPrevision(TBaseXiSco* B, uint32_t R) {
  const TypeRelationMatiereMEF r = B->XiRelationMatiereMEF()->Article(R);
  TypeMEF m;
  return !r.Desactivee && B->XiRelationRelationsMatiereMEF()->NombreFilles(R) == 0 &&
         B->XiMEF()->Lire(r.NumeroMEF, m) && m.NumeroNiveau != 0;
}

// The subject-per-MEF relations' service as the forecast needs it: the
// links of the kinds asked with a positive duration made, each to the
// structure of its key (made when missing), on a relation that carries the
// forecast.
class TRelationsMEFPrevision : public TDouble, public TNonApplicable_IServiceRelationMatiereMEF {
 public:
  TS_CLASSE(TRelationsMEFPrevision, TDouble)
  TS_INTERFACES(IServiceRelationMatiereMEF)
  using TDouble::TDouble;
  // Safe to repeat: a kind that already has its link is skipped, so a second call with the same
  // kinds adds neither link nor structure.
  void CreerSiNecessaireStructurePRVPourDureesDuGenre(uint32_t R,
                                                      const TypeGenresDureePrev& AGenres) override {
    // Noted before the test below, so that a call which makes nothing still shows in the journal;
    // the check-only test relies on that to prove no service was called.
    J->Noter("RelationMEF.CreerSiNecessaireStructurePRV " + N(R));
    if (!PorteLaPrevision(B, R)) return;
    const TypeRelationMatiereMEF r = B->XiRelationMatiereMEF()->Article(R);
    TXiRelationStructureMatiereMEF* l = B->XiRelationStructureMatiereMEF();
    for (TypeGenreDureePrev g : {gdpClasse, gdpDedoublee, gdpReduite}) {
      // The comparison is strict: a zero or negative duration asks for no link, the same bound as
      // the one Invariant counts with.
      if (!AGenres.Contient(g) || !(TypeDuree() < DureeDuGenre(r, g))) continue;
      // Presence is judged by kind alone, not by key. A link of the same kind to a structure of an
      // outdated key also stops the creation, so it has to be detached before this call can make
      // the right one.
      bool LPresent = false;
      for (uint32_t k : l->ListerStructures(R))
        LPresent =
            LPresent || B->XiStructurePRV()->Article(l->Article(k).NumeroStructure).GenreDuree == g;
      if (LPresent) continue;
      // An existing structure of the key is reused, whichever relation it was first made for; a
      // new one is made only when the search answers 0.
      uint32_t s = StructureDeCle(B, R, g);
      if (s == 0) {
        TypeStructurePRV x;
        B->XiStructurePRV()->ValeursParDefaut(x);
        x.NumeroNiveau = B->XiMEF()->Article(r.NumeroMEF).NumeroNiveau;
        // The pair comes from the same call, in the same order, as in StructureDeCle. For a
        // daughter it is the mother's subject, then her own; swapping them would make a structure
        // the search never finds again.
        std::tie(x.NumeroMatiere, x.NumeroSousMatiere) =
            B->XiRelationMatiereMEF()->GetMatiereEtMatiereMere(R);
        x.NumeroDiscipline = r.NumeroDiscipline;
        x.NumeroPonderation = r.NumeroPonderation;
        x.DureeMEF = DureeDuGenre(r, g);
        x.GenreDuree = g;
        x.Modalite = r.ModaliteDElection;
        // The two counts are no part of the key, so a structure with classes or groups already
        // planned is still found and reused; only a new one starts from zero.
        x.NombreClasses = x.NombreGroupes = 0;
        s = B->XiStructurePRV()->CreerArticle(x);
      }
      // From here s is a structure found or just made, so the link has an existing structure at
      // one end and R at the other.
      TypeRelationStructureMatiereMEF k;
      k.NumeroStructure = s;
      k.NumeroRelationMatiereMEF = R;
      l->CreerArticle(k);
    }
  }
  // Changes the relation's own field only; the mother-to-daughter table has its own service and is
  // not touched here.
  void ModifierRelationMere(uint32_t n, uint32_t m) override {
    J->Noter("RelationMEF.ModifierRelationMere " + N(n) + " " + N(m));
    // The whole record is read before one field is set, since DoModifier is handed a full record
    // and would otherwise lose the other fields.
    TypeRelationMatiereMEF r = B->XiRelationMatiereMEF()->Article(n);
    r.NumeroRelationMere = m;
    B->XiRelationMatiereMEF()->DoModifier(n, &r);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("RelationMEF.Supprimer " + N(n));
    B->XiRelationMatiereMEF()->DoSupprimer(n);
  }
};

class TLiensStructuresPrevision : public TDouble,
                                  public TNonApplicable_IServiceRelationStructureMatiereMEF {
 public:
  TS_CLASSE(TLiensStructuresPrevision, TDouble)
  TS_INTERFACES(IServiceRelationStructureMatiereMEF)
  using TDouble::TDouble;
  // Makes one link for each call without looking for the same pair first, unlike
  // CreerSiNecessaireStructurePRVPourDureesDuGenre; the number of the new link goes back through
  // ANumeroCree.
  void Creer(uint32_t s, uint32_t r, uint32_t& ANumeroCree) override {
    J->Noter("LienStructure.Creer " + N(s) + " " + N(r));
    TypeRelationStructureMatiereMEF l;
    l.NumeroStructure = s;
    l.NumeroRelationMatiereMEF = r;
    ANumeroCree = B->XiRelationStructureMatiereMEF()->CreerArticle(l);
  }
  // The numbers are those of the links, not of the structures: each is deleted from the link table
  // and the structure itself stays. An empty span notes nothing, and the null result means there
  // is nothing to report.
  IPtr<IResultat> DetacherStructuresTableau(std::span<const uint32_t> t,
                                            const TypeOptionOperationTableau&) override {
    for (uint32_t n : t) {
      J->Noter("LienStructure.Detacher " + N(n));
      B->XiRelationStructureMatiereMEF()->DoSupprimer(n);
    }
    return nullptr;
  }
};

class TLiensMeresPrevision : public TDouble,
                             public TNonApplicable_IServiceRelationRelationsMatiereMEF {
 public:
  TS_CLASSE(TLiensMeresPrevision, TDouble)
  TS_INTERFACES(IServiceRelationRelationsMatiereMEF)
  using TDouble::TDouble;
  // Takes the mother-to-daughter record away and leaves both relations in place; the daughter's
  // NumeroRelationMere is not rewritten here.
  void Supprimer(uint32_t n) override {
    J->Noter("LienMere.Supprimer " + N(n));
    B->XiRelationRelationsMatiereMEF()->DoSupprimer(n);
  }
};

class TStructuresPRVPrevision : public TDouble, public TNonApplicable_IServiceStructurePRV {
 public:
  TS_CLASSE(TStructuresPRVPrevision, TDouble)
  TS_INTERFACES(IServiceStructurePRV)
  using TDouble::TDouble;
  // The links go before the structure, so that no link is left naming a structure that is gone.
  // The journal gets a single line for the whole, however many links went with it.
  void Supprimer(uint32_t n) override {
    J->Noter("StructurePRV.Supprimer " + N(n));
    for (uint32_t k : B->XiRelationStructureMatiereMEF()->ListerParStructure(n))
      B->XiRelationStructureMatiereMEF()->DoSupprimer(k);
    B->XiStructurePRV()->DoSupprimer(n);
  }
};

// Every verifier of the forecast and of the staging tables.
const char16_t* const KVerificateurs[] = {
    u"TVerificateurMEF",
    u"TVerificateurRelationMatiereMEF",
    u"TVerificateurRelationRelationsMatiereMEF",
    u"TVerificateurRelationClasseMEF",
    u"TVerificateurStructurePRV",
    u"TVerificateurRelationDisciplineStructurePRV",
    u"TVerificateurRelationStructureMatiereMEF",
    u"TVerificateurClassePrev",
    u"TVerificateurRelationClassePrevMEF",
    u"TVerificateurServicePrevisionnel",
    u"TVerificateurRelationServicesPrevisionnels",
    u"TVerificateurRelationServicePrevisionnelMatiereMEF",
    u"TVerificateurStructureClassePrev",
    u"TVerificateurRelationStructureServiceClassePrev",
    u"TVerificateurAlignementPrevisionnel",
    u"TVerificateurAlignementMatierePrevisionnel",
    u"TVerificateurCoursPrevisionnel",
    u"TVerificateurProfesseurPrevisionnel",
    u"TVerificateurRelationProfesseurPrevisionnel",
    u"TVerificateurEleveGEP",
    u"TVerificateurResponsableGEP",
    u"TVerificateurProfesseurGEP",
    u"TVerificateurDivisionGEP",
    u"TVerificateurGroupeGEP",
    u"TVerificateurMatiereGEP",
    u"TVerificateurMEFGEP",
    u"TVerificateurServiceGEP",
    u"TVerificateurRelationGroupeDivisionGEP",
    u"TVerificateurRelationProfesseurProfesseurGEP",
    u"TVerificateurRelationEleveGEPResponsableGEP",
    u"TVerificateurRelationBourseEleveGEP",
    u"TVerificateurRelationCoursServiceGEP",
    u"TVerificateurRelationDivisionMEFGEP",
    u"TVerificateurRelationGroupeEleveGEP",
    u"TVerificateurRelationMatiereEleveGEP",
    u"TVerificateurRelationMatiereMatiereGEP",
    u"TVerificateurRelationMatiereMEFGEP",
    u"TVerificateurRelationProfesseurGEPDisciplineGEP",
};

// Their passes in the base's order; the reports.
UString Passes(PrevisionVerifiee& f, uint8_t AOptions) {
  // Serves for the lookup by name only: the passes follow the order of LignesVerificateursSco, not
  // the order in which the names are written above.
  const std::set<std::u16string_view> LNoms(std::begin(KVerificateurs), std::end(KVerificateurs));
  UString r;
  size_t LVus = 0;
  for (const TLigneVerificateurSco& l : LignesVerificateursSco()) {
    if (!LNoms.contains(l.Verificateur)) continue;
    ++LVus;
    r += f.Passe(l.Verificateur, AOptions);
    // PasseReferences takes no options, so it is kept for correcting passes; the check-only test
    // runs the reference checks itself with options that do not correct.
    if (AOptions & COptVerifCorriger) r += f.PasseReferences(l.Verificateur);
  }
  // A misspelt name, or one whose row has left the list, would just never be met in the loop; the
  // count makes it fail instead of leaving a verifier out unnoticed.
  EXPECT_EQ(LVus, LNoms.size());
  return r;
}

// The fixture's relation on a MEF with a level; a mother relation with one
// daughter that carries the daughter's link as the forecast makes it; a
// deactivated relation still linked to a structure.
class PrevisionCassee : public StagingGEP {
 public:
  PrevisionCassee() {
    Substituer<IServiceRelationMatiereMEF, TRelationsMEFPrevision>();
    Substituer<IServiceRelationStructureMatiereMEF, TLiensStructuresPrevision>();
    Substituer<IServiceRelationRelationsMatiereMEF, TLiensMeresPrevision>();
    Substituer<IServiceStructurePRV, TStructuresPRVPrevision>();
    // The level is borrowed from the fixture's forecast class. Without one PorteLaPrevision would
    // refuse every relation of this MEF, and the calls to Faire below would make no link at all.
    TypeMEF m = B()->XiMEF()->Article(R(RelationMEF).NumeroMEF);
    m.NumeroNiveau = B()->XiClassePrev()->Article(Classe).NumeroNiveau;
    B()->XiMEF()->DoModifier(m.Ident, &m);
    Mere = Relation(u"Langues", H(2));
    Fille = Relation(u"Anglais", H(2));
    TypeRelationMatiereMEF f = R(Fille);
    // Relation makes each relation its own mother, so the daughter has to be pointed at Mere
    // afterwards. The field alone is not enough: PorteLaPrevision asks the link table, hence the
    // record created next.
    f.NumeroRelationMere = Mere;
    B()->XiRelationMatiereMEF()->DoModifier(Fille, &f);
    TypeRelationRelationsMatiereMEF l;
    l.NumeroRelationMere = Mere;
    l.NumeroRelationFille = Fille;
    B()->XiRelationRelationsMatiereMEF()->CreerArticle(l);
    // Called once the daughter hangs on her mother, since the key takes both subjects; made
    // earlier, the structure would carry another key and Invariant would refuse it.
    Faire(Fille);
    Desactivee = Relation(u"Latin", H(1));
    // The link has to be made while the relation is still active, because Faire does nothing on a
    // deactivated one. Deactivating it afterwards leaves the link that the verifiers must remove.
    Faire(Desactivee);
    TypeRelationMatiereMEF d = R(Desactivee);
    d.Desactivee = true;
    B()->XiRelationMatiereMEF()->DoModifier(Desactivee, &d);
    // Faire writes to this same journal, so its lines are dropped; what the journal holds later
    // comes from the passes alone.
    E.Journal.Appels.clear();
  }

  // Returned by value: a change to the result reaches the table only through DoModifier.
  TypeRelationMatiereMEF R(uint32_t n) { return B()->XiRelationMatiereMEF()->Article(n); }
  // A mother relation of the fixture's MEF on a subject of its own.
  uint32_t Relation(const char16_t* AMatiere, TypeDuree AClasse) {
    TypeMatiere x;
    B()->XiMatiere()->ValeursParDefaut(x);
    x.Libelle = AMatiere;
    // Copied from the fixture's relation, so MEF, discipline, weighting, election mode and the
    // other two durations are the same; only the subject and the class duration set the new key
    // apart.
    TypeRelationMatiereMEF r = R(RelationMEF);
    r.Ident = 0;
    r.NumeroMatiere = E.Refs.Creer(B()->XiMatiere(), x);
    r.DureeClasseEtablissement = AClasse;
    const uint32_t n = B()->XiRelationMatiereMEF()->CreerArticle(r);
    // A relation without a mother names itself, and its number is known only after creation: hence
    // the second write.
    r = R(n);
    r.NumeroRelationMere = n;
    B()->XiRelationMatiereMEF()->DoModifier(n, &r);
    return n;
  }
  // Its links as the forecast makes them.
  void Faire(uint32_t n) {
    // Calls the double directly on a temporary object rather than through the base's services,
    // asking for all three kinds; the kinds without a positive duration are skipped there.
    TRelationsMEFPrevision(B(), &E.Journal)
        .CreerSiNecessaireStructurePRVPourDureesDuGenre(n, {gdpClasse, gdpDedoublee, gdpReduite});
  }

  // The first relation that breaks the forecast's links, with why; empty
  // when all hold them.
  std::string Invariant() {
    TXiRelationStructureMatiereMEF* l = B()->XiRelationStructureMatiereMEF();
    for (uint32_t n : *B()->XiRelationMatiereMEF()) {
      const std::string LQui = "relation " + std::to_string(n) + ": ";
      const std::vector<uint32_t> LLiens = l->ListerStructures(n);
      // Deactivated relations, mothers with daughters and relations whose MEF is gone or has no
      // level must have no link whatsoever, whatever their durations say.
      if (!PorteLaPrevision(B(), n)) {
        if (!LLiens.empty()) return LQui + "links without carrying the forecast";
        continue;
      }
      const TypeRelationMatiereMEF r = R(n);
      for (TypeGenreDureePrev g : {gdpClasse, gdpDedoublee, gdpReduite}) {
        int LNombre = 0;
        for (uint32_t k : l->ListerStructures(n)) {
          const uint32_t s = l->Article(k).NumeroStructure;
          // Links of the other kinds are left to their own turn of the outer loop.
          if (B()->XiStructurePRV()->Article(s).GenreDuree != g) continue;
          ++LNombre;
          // The right kind is not enough: after a change of duration, for instance, the old
          // structure still has the kind but no longer the key.
          if (s != StructureDeCle(B(), n, g)) return LQui + "structure of another key";
        }
        // With a class duration of 2 hours and the other two at zero, the counts must be 1, 0 and
        // 0. Two links to the same right structure pass the key test above and are caught here,
        // with a count of 2.
        if (LNombre != (TypeDuree() < DureeDuGenre(r, g) ? 1 : 0))
          return LQui + std::to_string(LNombre) + " links of kind " + std::to_string(int(g));
      }
    }
    return {};
  }

  uint32_t Mere = 0, Fille = 0, Desactivee = 0;
};

// The fixture's relation left without links, the deactivated one linked:
// a correcting pass of every verifier brings the links in step, keeps the
// mother, its daughter and the daughter's link, and a second pass finds
// nothing of the relations.
TEST_F(PrevisionCassee, InvariantApresCorrection) {
  // The fixture must start broken, otherwise the pass below would prove nothing.
  ASSERT_NE(Invariant(), "");
  const UString r = Passes(*this, COptVerifCorriger);
  EXPECT_EQ(Invariant(), "") << VersUtf8(r);
  // The mother has no links of her own and carries no forecast, yet she must not be deleted: her
  // daughter still names her.
  EXPECT_TRUE(B()->XiRelationMatiereMEF()->ArticleExiste(Mere)) << VersUtf8(r);
  EXPECT_EQ(B()->XiRelationStructureMatiereMEF()->ListerStructures(Fille).size(), 1u)
      << VersUtf8(r);
  EXPECT_TRUE(B()->XiRelationStructureMatiereMEF()->ListerStructures(Desactivee).empty());
  // The services hang on the daughter, none on its mother.
  TXiRelationServicePrevisionnelMatiereMEF* s = B()->XiRelationServicePrevisionnelMatiereMEF();
  EXPECT_TRUE(s->ListerServices(Mere).empty()) << VersUtf8(r);
  EXPECT_EQ(s->ListerServices(Fille).size(), 1u) << VersUtf8(r);
  // Option 0 leaves out COptVerifCorriger, so these passes only report; an empty text shows that
  // the first pass left nothing for a second one to mend.
  for (const char16_t* v :
       {u"TVerificateurRelationMatiereMEF", u"TVerificateurRelationClassePrevMEF",
        u"TVerificateurRelationStructureMatiereMEF"})
    EXPECT_EQ(VersUtf8(Passe(v, 0)), "") << VersUtf8(v);
}

// A daughter's structure left without its link gets the daughter back (the
// relation of its key: the mother's subject, the daughter's as
// sub-subject), not a relation of the mother's subject in another MEF of
// the level, which the sub-subject rule would detach at once.
TEST_F(PrevisionCassee, StructureDUneFilleRendueALaFille) {
  TypeMEF m = B()->XiMEF()->Article(R(RelationMEF).NumeroMEF);
  m.Ident = 0;
  // The names are changed to tell the two MEFs apart while the level stays copied, which makes a
  // relation of this MEF a possible home for the structure.
  m.Code = m.Code2 = m.Matricule = m.Libelle = u"MEF2";
  const uint32_t LMEF2 = E.Refs.Creer(B()->XiMEF(), m);
  TypeRelationMatiereMEF x = R(Mere);
  x.Ident = 0;
  x.NumeroMEF = LMEF2;
  const uint32_t LAutre = B()->XiRelationMatiereMEF()->CreerArticle(x);
  x = R(LAutre);
  // The copy still names Mere as its mother; it must name itself to be a mother relation in its
  // own right.
  x.NumeroRelationMere = LAutre;
  B()->XiRelationMatiereMEF()->DoModifier(LAutre, &x);
  // LAutre has no daughters, so it carries the forecast and gets a structure of its own, on the
  // mother's subject without the daughter's.
  Faire(LAutre);
  TXiRelationStructureMatiereMEF* l = B()->XiRelationStructureMatiereMEF();
  ASSERT_EQ(l->ListerStructures(Fille).size(), 1u);
  const uint32_t LLien = l->ListerStructures(Fille).front();
  const uint32_t s = l->Article(LLien).NumeroStructure;
  // Only the link goes; the structure s stays behind with its key intact, and that key is all the
  // verifier has to find the daughter by.
  l->DoSupprimer(LLien);
  const UString r = Passe(u"TVerificateurStructurePRV");
  EXPECT_TRUE(Contient(r, u"Création relation pour la StructurePRV numéro " + Nu(s)))
      << VersUtf8(r);
  ASSERT_TRUE(B()->XiStructurePRV()->ArticleExiste(s)) << VersUtf8(r);
  std::vector<uint32_t> LRelations;
  for (uint32_t k : l->ListerParStructure(s))
    LRelations.push_back(l->Article(k).NumeroRelationMatiereMEF);
  // The exact list is compared, so a second relation attached to the structure would fail too,
  // even with the daughter among them.
  EXPECT_EQ(LRelations, std::vector<uint32_t>{Fille}) << VersUtf8(r);
  EXPECT_EQ(l->ListerStructures(LAutre).size(), 1u);
}

// Every record of every table, as the texts of its fields.
using TInstantane = std::vector<std::vector<std::pair<uint32_t, std::vector<UString>>>>;
// Tables are taken by index, so that entry i of two snapshots is the same table. The record's
// number is kept beside its texts: a record deleted and made again under another number shows as a
// change.
TInstantane Instantane(TBaseXiSco* B) {
  TInstantane r;
  for (int32_t i = 0; i < B->NbTables(); ++i) {
    TXiClientServeur_* t = B->GetTableFromIndex(i);
    TCustomXi::TBufferTmp LTampon(t);
    auto& l = r.emplace_back();
    for (uint32_t n : t->GetNumerosArticles()) {
      t->LireArticle(n, LTampon.Get());
      l.emplace_back(n, t->GetInfosChamps().StrContenu(LTampon.Get(), true));
    }
  }
  return r;
}

// The relations' faults above, and one or more of each rule family of the
// forecast and staging verifiers: a pass that only checks (options 12,
// references included) reports them, calls no service and leaves every
// record as it was.
TEST_F(PrevisionCassee, PasseSansCorrectionNeChangeRien) {
  Casser(Pere, [](TypeServicePrevisionnel& s) {
    s.NumeroServicePere = 0;
    s.NombreDeFils = 5;
  });
  Casser(Fils, [](TypeServicePrevisionnel& s) { s.DureeClasse = H(-1); });
  CasserCours(Cours, [](TypeCoursPrevisionnel& c) {
    // Both numbers are non-zero, yet their product, 65536 times 65536, is 2 to the power 32, which
    // leaves 0 in 32 bits.
    c.NumeroServicePrev = 65536;
    c.NumeroAlignementPrev = 65536;
    // Seventeen compositions, each with a duration of its own, so that no two of them are alike.
    for (int i = 0; i < 17; ++i)
      c.ListeCompositions.Append(TypeCompositionCoursPrev{1, H(1 + i), false, false});
  });
  TypeRelationMatiereMEF m = R(RelationMEF);
  m.DureeMaximum = H(80);
  B()->XiRelationMatiereMEF()->DoModifier(RelationMEF, &m);
  TypeAlignementPrevisionnel a =
      B()->XiAlignementPrevisionnel()->Article(B()->XiAlignementMatierePrevisionnel()
                                                   ->Article(L(Fils).NumeroAlignementMatiere)
                                                   .NumeroAlignementPrev);
  a.Couleur = TColor(5);
  B()->XiAlignementPrevisionnel()->DoModifier(a.Ident, &a);
  EleveGEP(u"Dupont");
  // Differs from the pupil before by its trailing space only, which gives both the name with
  // spaces and the name that already exists without them.
  EleveGEP(u"Dupont ");
  ResponsableGEP(u" Martin");
  ProfesseurGEP(u"Durand\t");
  const uint32_t d = Division(u"3A ");
  Division(u"3A1", true);
  GroupeGEP(u" G1");
  MatiereGEP(u"MATH", u"Maths ");
  // The link is created in order, from a group to division d, and spoilt afterwards; its kind and
  // its group number no longer agree with what it joins.
  TypeRelationGroupeDivisionGEP x =
      B()->XiRelationGroupeDivisionGEP()->Article(Lien(tgr_GroupeComposante, GroupeGEP(u"G2"), d));
  x.GenreRelationRessourceGEP = tgr_ClassePartie;
  x.NumeroGroupe = 0x7FFF;
  B()->XiRelationGroupeDivisionGEP()->DoModifier(x.Ident, &x);
  const uint32_t g = ProfesseurGEP(u"Petit", u"I9");
  // Two teachers are linked to the same staging teacher g, the case reported as referenced several
  // times.
  LienProfesseur(Professeur(u"Petit"), g, u"I9");
  LienProfesseur(Professeur(u"Roux"), g, u"X0");
  TypeEleveGEP e = B()->XiEleveGEP()->Article(EleveGEP(u"Leroy"));
  // A division number that leads to no record is a fault of reference, so the reference checks
  // below have something to find as well.
  e.NumeroDivision = 0x7FFF;
  B()->XiEleveGEP()->DoModifier(e.Ident, &e);

  // Taken after the last fault is in place and before the first pass, so a difference can only
  // come from the passes.
  const TInstantane LAvant = Instantane(B());
  UString r = Passes(*this, 0);
  for (const char16_t* v : KVerificateurs) {
    const TDeclarationVerificateur* x = VerificateurDeclare(v);
    auto w = Nouveau<TVerificateurTableSco>(B(), TableDeclaree(B(), x->Table), *x);
    // These options lack COptVerifCorriger: the references are checked and reported, not mended.
    // Passes skipped them because its option was 0.
    r += TexteCompletErreur(w->VerifierReferencements(
        CreerOptionsVerification(COptVerifExplicite | COptVerifManuelle), nullptr));
  }
  // Each text stands for a fault planted above or in the fixture. Without them the unchanged
  // records would prove little, as a pass that checked nothing would leave them unchanged too.
  for (const char16_t* t :
       {u"NumeroServicePere incorrect", u"Des durées sont négatives",
        u"NumeroAlignementPrev * NumeroServicePrev incorrect", u"sans RelationsStructureMatiereMEF",
        u"avec RelationsStructureMatiereMEF", u"Aucun service de la classe prev",
        u"existe déjà sans espace", u"contient des espaces", u"GroupeGEP incorrect",
        u"Partie de DivisionGEP sans divisionGEP", u"référencé plusieurs fois",
        u"TABLE TXiEleveGEP"})
    EXPECT_TRUE(Contient(r, t)) << VersUtf8(t) << "\n" << VersUtf8(r);
  EXPECT_TRUE(E.Journal.Appels.empty()) << E.Journal.Appels.front();
  const TInstantane LApres = Instantane(B());
  // Stops here if the sizes differ, since the loop below reads LApres with the indexes of LAvant.
  ASSERT_EQ(LApres.size(), LAvant.size());
  for (size_t i = 0; i < LAvant.size(); ++i)
    EXPECT_EQ(LApres[i], LAvant[i])
        << VersUtf8(UString(B()->GetTableFromIndex(int32_t(i))->ClassName()));
}

}  // namespace

}  // namespace tessaron::essai_prevision_verifiee
