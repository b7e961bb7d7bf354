// The sent SMS, the SMS models and the signatures over the discipline
// school: the gateway identifier drawn from a seeded engine at a fixed
// clock (a uniqueness refusal drawn again, any other refusal an error), the
// recipient's telephone required, a deleted person's messages kept without
// his number, a model's deletion taken from every table that names it, a
// signature's logo capped and decoded, and a remote caller's rights.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "database/XiObj.h"
#include "essais/RefusEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/systeme/Image.h"
#include "school/frame/tests/JournalExceptionsEssai.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceInternat.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_MotifAbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_MotifRetard.h"
#include "school/interfaces/life/ServiceSco_NaturePunition.h"
#include "school/interfaces/life/ServiceSco_NatureSanction.h"
#include "school/interfaces/life/ServiceSco_SMSEnvoye.h"
#include "school/interfaces/life/ServiceSco_SMSType.h"
#include "school/interfaces/life/ServiceSco_Signature.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_Communication.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_NaturePunition.h"
#include "school/model/life/TableSco_NatureSanction.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/model/life/TableSco_SuiviStage.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/services/ImplServiceSco_Signature.h"
#include "school/services/RandomObjet.h"
#include "school/services/tests/DisciplineEssai.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

// Both functions are declared at tessaron scope, outside the unnamed namespace below, so that they
// link to definitions elsewhere. Inside it they would name new internal functions. The
// remote-caller test hands them to TAppelantDistant.
const TDeclarationService& DeclarationServiceSMSEnvoye();
const TDeclarationService& DeclarationServiceSMSType();

namespace essai_sms {
namespace {

using essai::Refus;
using essai_discipline::TEcoleDiscipline;
using essai_structure::TConnexion;

// Refuses every creation while set.
class THookRefus : public THookXi {
 public:
  using THookXi::THookXi;
  // Returning false refuses the creation. The hook keeps no state that follows the transaction, so
  // InitTrans gives no copy and Rollback and Commit have nothing to do. Refuser itself is changed
  // by the test and does not return to its old value when a transaction is undone.
  bool AvantCreation(uint32_t, const void*) override { return !Refuser; }
  std::unique_ptr<TCopieHookXi> InitTrans() override { return nullptr; }
  void Rollback(TCopieHookXi*) override {}
  void Commit(TCopieHookXi*) override {}
  bool Refuser = true;
};

// The services of the absences (not served yet) and of the motives and
// natures (a folder above): a model set in the table, as they do.
// The article they fail on (reported, left unchanged), 0 for none.
uint32_t GEchecEssai = 0;
// Shared body of the seven doubles. Each article is read, given the model and written back. A
// failing one goes into the result and the loop goes on, so the articles after it are still
// changed and the caller learns of the failure only by reading the result.
template <class TXi>
IPtr<IResultat> PoserModele(TXi* ATable, std::span<const uint32_t> ATableau, uint32_t AModele) {
  IPtr<TResultatOperationTableau> LResultat = Nouveau<TResultatOperationTableau>();
  for (uint32_t n : ATableau) {
    // Only the number is compared, whatever the table, so the setting applies to every double that
    // goes through here. A test that sets it must put it back to 0.
    if (n == GEchecEssai) {
      LResultat->AjouterNumeroEnErreur(n);
      continue;
    }
    // The record type differs from table to table, hence auto. The whole record is written back
    // with one field changed, so the other fields keep their values.
    auto r = ATable->Article(n);
    r.NumeroSMSType = AModele;
    ATable->Modifier(n, r);
  }
  return LResultat;
}
// Defines a double of one service interface: the TNonApplicable_ base supplies the rest of the
// interface and only ModifierSMSTypeTableau is overridden. ATable is the name of an accessor of
// the base, pasted as B->XiAbsenceEleve() for instance, not a pointer. The options argument is
// ignored, so a failure never stops the loop.
#define TS_ESSAI_ABSENCES(AClasse, AInterface, ATable)                                           \
  class AClasse : public essai_structure::TDouble, public TNonApplicable_##AInterface {          \
   public:                                                                                       \
    TS_CLASSE(AClasse, TDouble)                                                                  \
    TS_INTERFACES(AInterface)                                                                    \
    using TDouble::TDouble;                                                                      \
    IPtr<IResultat> ModifierSMSTypeTableau(std::span<const uint32_t> ATableau, uint32_t AModele, \
                                           const TypeOptionOperationTableau&) override {         \
      return PoserModele(B->ATable(), ATableau, AModele);                                        \
    }                                                                                            \
  };
// One double per service registered in the fixture's constructor. A service added here must be
// registered there too, or no call will reach its double.
TS_ESSAI_ABSENCES(TAbsencesEleveEssai, IServiceAbsenceEleve, XiAbsenceEleve)
TS_ESSAI_ABSENCES(TAbsencesInternatEssai, IServiceAbsenceInternat, XiAbsenceInternat)
TS_ESSAI_ABSENCES(TAbsencesRepasEssai, IServiceAbsenceRepas, XiAbsenceRepas)
TS_ESSAI_ABSENCES(TMotifsAbsenceEssai, IServiceMotifAbsenceEleve, XiMotifAbsenceEleve)
TS_ESSAI_ABSENCES(TMotifsRetardEssai, IServiceMotifRetard, XiMotifRetard)
TS_ESSAI_ABSENCES(TNaturesPunitionEssai, IServiceNaturePunition, XiNaturePunition)
TS_ESSAI_ABSENCES(TNaturesSanctionEssai, IServiceNatureSanction, XiNatureSanction)
#undef TS_ESSAI_ABSENCES

class SMS : public ::testing::Test {
 protected:
  // D is declared before S and T and is therefore already built when both services are asked of
  // it.
  SMS() : S(D.E.Service<IServiceSMSEnvoye>()), T(D.E.Service<IServiceSMSType>()) {
    using essai_structure::InscrireDouble;
    // The doubles are registered before any test body runs, because deleting a model goes through
    // these services to clear it from their tables.
    InscrireDouble<IServiceAbsenceEleve, TAbsencesEleveEssai>(&D.E.Proxies, B(), &D.E.Journal);
    InscrireDouble<IServiceAbsenceInternat, TAbsencesInternatEssai>(&D.E.Proxies, B(),
                                                                    &D.E.Journal);
    InscrireDouble<IServiceAbsenceRepas, TAbsencesRepasEssai>(&D.E.Proxies, B(), &D.E.Journal);
    InscrireDouble<IServiceMotifAbsenceEleve, TMotifsAbsenceEssai>(&D.E.Proxies, B(), &D.E.Journal);
    InscrireDouble<IServiceMotifRetard, TMotifsRetardEssai>(&D.E.Proxies, B(), &D.E.Journal);
    InscrireDouble<IServiceNaturePunition, TNaturesPunitionEssai>(&D.E.Proxies, B(), &D.E.Journal);
    InscrireDouble<IServiceNatureSanction, TNaturesSanctionEssai>(&D.E.Proxies, B(), &D.E.Journal);
    // front() needs a non-empty list, so the discipline school must hold at least one such record.
    Responsable = B()->XiResponsable()->GetNumerosArticles().front();
  }
  // Both services are released in the destructor's body, while the school, the clock and the
  // engine still exist.
  ~SMS() override { S = nullptr, T = nullptr; }
  TBaseXiSco* B() { return D.B(); }
  TXiSMSEnvoye* Envoyes() { return B()->XiSMSEnvoye(); }

  // Sends one SMS about the first pupil to Responsable and returns the number of the new record.
  // An empty AMvSMID makes the service draw the identifier. A refusal leaves as an exception,
  // which the callers catch with Refus or EXPECT_THROW. Since n starts at 99, a creation that
  // forgot to write it would give back 99.
  uint32_t Envoyer(const UString& AMvSMID, const UString& ATel = u"0601020304",
                   uint32_t AModele = 0) {
    uint32_t n = 99;
    // The date passed here is midnight while the clock says noon, so the 120000 found in a drawn
    // identifier can only come from the clock.
    S->Creer(AMvSMID, TDateTime(EncoderDate(2026, 9, 14)), GI_Eleve, u"ALPHA Lou", u"3A",
             D.Eleves[0], GI_Responsable, u"DUPONT Marc", ATel, Responsable, u"SMS retard", AModele,
             u"Lou est absente", PCV_MALVERO, n);
    return n;
  }

  // The order of the members matters: the school comes first because the services come from it,
  // and Moteur comes before Substitution, which is built on it.
  TEcoleDiscipline D;
  // 14 September 2026, 12:00:00.
  TSourceHeureCouranteModele Heure{[] { return TDateTime(EncoderDate(2026, 9, 14) + 0.5); }};
  // With a fixed seed the sequence of draws is the same at each run, and a copy of the engine
  // foretells what the service will draw.
  TMoteurAleatoire Moteur{2026};
  TSubstitutionMoteurAleatoire Substitution{Moteur};
  IPtr<IServiceSMSEnvoye> S;
  IPtr<IServiceSMSType> T;
  uint32_t Responsable = 0;
};

// Works out the expected identifiers from a copy of the engine, then compares them with what the
// service stored.
TEST_F(SMS, IdentifiantPasserelleDeLHorlogeEtDuTirage) {
  // The copy is taken before the first sending and advances alone, so Moteur still has the same
  // two draws to give to the service.
  TMoteurAleatoire LCopie = Moteur;
  const uint32_t t1 = TRandomObjet::GetCardinal(LCopie, 999999999);
  const uint32_t t2 = TRandomObjet::GetCardinal(LCopie, 999999999);
  const auto Attendu = [](uint32_t ATirage) {
    char s[16];
    // The precision pads the draw with zeros to ten digits: a draw of 1234567 gives 0001234567,
    // and the identifier 2609141200000001234567. The buffer of 16 holds the ten digits and the
    // final null.
    std::snprintf(s, sizeof s, "%.10u", ATirage);
    return u"260914120000" + U(s);
  };
  const UString LPremier = Envoyes()->Article(Envoyer(u"")).MvSMID;
  // Twelve characters of date and time plus ten of draw.
  EXPECT_EQ(LPremier.size(), 22u);
  EXPECT_EQ(LPremier, Attendu(t1));
  // The draw is bounded by 999999999 and has at most nine digits, so the first of its ten places,
  // at index 12, is always 0.
  EXPECT_EQ(LPremier[12], u'0');
  // The same second: another draw.
  EXPECT_EQ(Envoyes()->Article(Envoyer(u"")).MvSMID, Attendu(t2));
  // Given: stored unchanged.
  EXPECT_EQ(Envoyes()->Article(Envoyer(u"GW-42")).MvSMID, u"GW-42");
  // Names, telephone, text and kinds as given; the report empty.
  const TypeSMSEnvoyeCP r = Envoyes()->Article(Envoyer(u"GW-43"));
  EXPECT_EQ(r.NomCible, u"ALPHA Lou");
  EXPECT_EQ(r.TelDestinataire, u"0601020304");
  EXPECT_EQ(r._GenreCible, static_cast<int32_t>(GI_Eleve));
  EXPECT_EQ(r._GenreDestinataire, static_cast<int32_t>(GI_Responsable));
  EXPECT_EQ(r.NumeroDestinataire, Responsable);
  EXPECT_EQ(r.CodeStatut, 0);
  EXPECT_TRUE(r.Erreur.empty());
}

// The identifier the first draw makes is taken: drawn again.
TEST_F(SMS, UnIdentifiantPrisEstTireANouveau) {
  TMoteurAleatoire LCopie = Moteur;
  char s[16];
  std::snprintf(s, sizeof s, "%.10u", TRandomObjet::GetCardinal(LCopie, 999999999));
  const UString LPris = u"260914120000" + U(s);
  {
    // The taken identifier is stored while another engine is in place, so nothing this sending
    // might draw comes from Moteur. Its first draw is still the one that makes LPris when the
    // block ends.
    TMoteurAleatoire LAutre(1);
    TSubstitutionMoteurAleatoire LSub(LAutre);
    Envoyer(LPris);
  }
  // The first attempt collides with LPris and the next draw is used. The size shows that the
  // second identifier is built in full as well.
  const UString LNouveau = Envoyes()->Article(Envoyer(u"")).MvSMID;
  EXPECT_NE(LNouveau, LPris);
  EXPECT_EQ(LNouveau.size(), 22u);
}

// A refusal other than the identifier's uniqueness is the creation's error,
// not a loop; a missing telephone or an unknown model writes nothing.
TEST_F(SMS, RefusEtMauvaisesEntrees) {
  // The hook is kept as a plain pointer so that the test can lift the refusal later, once the
  // table has it.
  auto* h = CreerNonCompte<THookRefus>(Envoyes());
  Envoyes()->AjouterHook(h);
  // Refus gives "(rien)" when the call goes through, so a different text means it was refused. The
  // hook refuses every attempt: a service that drew again after any refusal would never come back
  // from this line.
  EXPECT_NE(Refus([&] { Envoyer(u""); }), "(rien)");
  EXPECT_NE(Refus([&] { Envoyer(u"GW-1"); }), "(rien)");
  EXPECT_EQ(Envoyes()->NbArticles(), 0);
  // From here on the hook lets creations through, so the refusals below come from the arguments
  // alone.
  h->Refuser = false;

  // The telephone is required whether the identifier is drawn or given.
  EXPECT_THROW(Envoyer(u"", u""), EResultat);
  EXPECT_THROW(Envoyer(u"GW-2", u""), EResultat);
  // A telephone is present this time, which leaves the unknown model 4242 as the cause of the
  // refusal.
  EXPECT_NE(Refus([&] { Envoyer(u"GW-3", u"06", 4242); }), "(rien)");
  EXPECT_EQ(Envoyes()->NbArticles(), 0);
}

TEST_F(SMS, UnePersonneSupprimeeGardeSesSMSSansNumero) {
  const uint32_t n = Envoyer(u"GW-1");
  // Target and recipient are cleared separately: removing the pupil sets NumeroCible to 0 and
  // leaves the recipient's number, and the names stay since they are stored in the SMS itself.
  S->GererSuppressionCibleOuDestinataire(GI_Eleve, D.Eleves[0]);
  TypeSMSEnvoyeCP r = Envoyes()->Article(n);
  EXPECT_EQ(r.NumeroCible, 0u);
  EXPECT_EQ(r.NomCible, u"ALPHA Lou");
  EXPECT_EQ(r.NumeroDestinataire, Responsable);
  // Another kind with the same number changes nothing.
  S->GererSuppressionCibleOuDestinataire(GI_Professeur, Responsable);
  EXPECT_EQ(Envoyes()->Article(n).NumeroDestinataire, Responsable);
  S->GererSuppressionCibleOuDestinataire(GI_Responsable, Responsable);
  // The record is read again because r still holds the values from before this removal.
  r = Envoyes()->Article(n);
  EXPECT_EQ(r.NumeroDestinataire, 0u);
  EXPECT_EQ(r.NomDestinataire, u"DUPONT Marc");
  EXPECT_EQ(r.TelDestinataire, u"0601020304");
  EXPECT_EQ(r.Texte, u"Lou est absente");
}

TEST_F(SMS, EtatModeleEtSuppressions) {
  const uint32_t a = Envoyer(u"GW-1"), b = Envoyer(u"GW-2"), c = Envoyer(u"GW-3");
  // A null result is what a successful change of state gives. Status, error and cost are written
  // together and the text is left alone.
  EXPECT_EQ(S->ModifierEtat(a, 3, u"Numéro invalide", 0.07), nullptr);
  const TypeSMSEnvoyeCP r = Envoyes()->Article(a);
  EXPECT_EQ(r.CodeStatut, 3);
  EXPECT_EQ(r.Erreur, u"Numéro invalide");
  EXPECT_DOUBLE_EQ(r.Cout, 0.07);
  EXPECT_EQ(r.Texte, u"Lou est absente");
  S->ModifierSMSType(b, D.SMS);
  EXPECT_EQ(Envoyes()->Article(b).NumeroSMSType, D.SMS);
  // The refused change must leave the model set just before, not 0.
  EXPECT_NE(Refus([&] { S->ModifierSMSType(b, 4242); }), "(rien)");
  EXPECT_EQ(Envoyes()->Article(b).NumeroSMSType, D.SMS);
  S->Supprimer(c);
  EXPECT_FALSE(Envoyes()->ArticleExiste(c));
  // c is already gone, so this removes a and b.
  S->SupprimerTous(OOT_ContinuerSiErreur);
  EXPECT_EQ(Envoyes()->NbArticles(), 0);
}

TEST_F(SMS, DroitsDUnAppelantDistant) {
  // A remote caller designates a record by its Ident, while the local calls in the other tests
  // pass the article number.
  const uint32_t LIdent = Envoyes()->GetIdent(Envoyer(u"GW-1"));
  {
    // The connection holds the right to modify, yet the bulk deletion and the handling of a
    // deleted person are still refused. The word looked for in the message tells a refusal of
    // rights from some other error.
    essai_structure::TAppelantDistant<IServiceSMSEnvoye> c(D.E, DeclarationServiceSMSEnvoye(),
                                                           TConnexion::Modification);
    EXPECT_NE(Refus([&] { c->SupprimerTous(OOT_ContinuerSiErreur); }).find("refusé"),
              std::string::npos);
    EXPECT_NE(Refus([&] { c->GererSuppressionCibleOuDestinataire(GI_Eleve, 1); }).find("refusé"),
              std::string::npos);
    // The same connection may change a state, which shows that the two refusals above concern
    // those methods and not the caller as a whole.
    EXPECT_EQ(Refus([&] { c->ModifierEtat(LIdent, 1, u"", 0); }), "(rien)");
  }
  {
    essai_structure::TAppelantDistant<IServiceSMSType> c(D.E, DeclarationServiceSMSType(),
                                                         TConnexion::Modification);
    // The Ident is that of an existing model, so an unknown record cannot explain the refusal.
    EXPECT_NE(Refus([&] { c->Supprimer(B()->XiSMSType()->GetIdent(D.SMS)); }).find("refusé"),
              std::string::npos);
  }
  EXPECT_EQ(Envoyes()->NbArticles(), 1);
  EXPECT_TRUE(B()->XiSMSType()->ArticleExiste(D.SMS));
}

TEST_F(SMS, ModelesCreesEtReecrits) {
  uint32_t m = 0;
  T->Creer(OCSMST_Utilisateur, GI_Responsable, CM_Retenue, u"Retenue", u"«Prénom» en retenue",
           TypeProduitsMessage{PCV_MALVERO, PCV_KIV}, TypeOptionsVisibiliteMessage{OVM_Client}, m);
  TypeSMSTypeCP r = B()->XiSMSType()->Article(m);
  // Kinds and categories are stored as integers, and the visibility options as a mask with one bit
  // per option: OVM_Client alone gives 2, that is bit 1.
  EXPECT_EQ(r._GenreDestinataire, static_cast<int32_t>(GI_Responsable));
  EXPECT_EQ(r._Categorie, static_cast<int32_t>(CM_Retenue));
  EXPECT_EQ(r._OptionsVisibilite, 2u);
  EXPECT_EQ(r.ProduitsUtilisateurs, (TypeProduitsUtilisateurs{PCV_MALVERO, PCV_KIV}));
  EXPECT_FALSE(r.ProposeParDefaut);
  // A duplicate on a unique key is refused.
  uint32_t LDouble = 0;
  EXPECT_NE(Refus([&] {
              // Only the text and the visibility options differ from the first model, so these two
              // do not make a model distinct.
              T->Creer(OCSMST_Utilisateur, GI_Responsable, CM_Retenue, u"Retenue", u"x",
                       TypeProduitsMessage{PCV_MALVERO, PCV_KIV}, {}, LDouble);
            }),
            "(rien)");

  // Modifier takes no list of products, yet the stored products change: with this predefined
  // origin the set becomes PCV_QT alone, in place of the two given at creation.
  T->Modifier(m, OCSMST_Pre_RespRetenueEleve, GI_Eleve, CM_Punition, u"Punition", u"texte", true,
              TypeOptionsVisibiliteMessage{OVM_Eleves, OVM_VS});
  r = B()->XiSMSType()->Article(m);
  EXPECT_EQ(r.ProduitsUtilisateurs, (TypeProduitsUtilisateurs{PCV_QT}));
  EXPECT_EQ(r._OrigineCreation, static_cast<int32_t>(OCSMST_Pre_RespRetenueEleve));
  EXPECT_EQ(r._GenreDestinataire, static_cast<int32_t>(GI_Eleve));
  EXPECT_EQ(r._OptionsVisibilite, (1u << OVM_Eleves) | (1u << OVM_VS));
  EXPECT_TRUE(r.ProposeParDefaut);
  T->ModifierCategorie(m, CM_Sanction);
  T->ModifierGenreDestinataire(m, GI_Personnel);
  // The origin is passed as a plain integer and 77 is stored as given.
  T->ModifierOrigineCreation(m, 77);
  r = B()->XiSMSType()->Article(m);
  EXPECT_EQ(r._Categorie, static_cast<int32_t>(CM_Sanction));
  EXPECT_EQ(r._GenreDestinataire, static_cast<int32_t>(GI_Personnel));
  EXPECT_EQ(r._OrigineCreation, 77);
}

// Every record that names a deleted model keeps the record, with model 0;
// a sent SMS keeps its model's label.
TEST_F(SMS, UnModeleSupprimeQuitteLesTreizeTables) {
  // The test places one record naming the model in each of the thirteen tables, checks that each
  // is found, deletes the model, then checks that the records remain without it.
  const uint32_t m = D.SMS;
  TypeMotifAbsenceEleve ma;
  B()->XiMotifAbsenceEleve()->ValeursParDefaut(ma);
  ma.Libelle = u"Maladie";
  ma.NumeroSMSType = m;
  // The motive is created first because the absences below refer to it. It also serves as the
  // record of its own table.
  const uint32_t LMotif = B()->XiMotifAbsenceEleve()->CreerArticle(ma);
  // One record to follow: the name appears in failure messages, and the base class pointer lets
  // tables of different types share a single vector.
  struct Ligne {
    const char* Nom;
    TXiClientServeur_* Table;
    uint32_t Numero;
  };
  std::vector<Ligne> LLignes;
  // Creates a record with the table's defaults, the caller's changes and the model, then notes it.
  // The record type is taken from Article inside decltype, so nothing is read there. If the
  // creation is refused, the line is still added with number 0, and the check before the deletion
  // stops on it.
  const auto Ajouter = [&](const char* ANom, auto* ATable, auto AChanger) {
    std::remove_cvref_t<decltype(ATable->Article(1))> r;
    ATable->ValeursParDefaut(r);
    AChanger(r);
    r.NumeroSMSType = m;
    SCOPED_TRACE(ANom);
    uint32_t n = 0;
    EXPECT_EQ(Refus([&] { n = ATable->CreerArticle(r); }), "(rien)");
    LLignes.push_back({ANom, ATable, n});
  };
  const uint32_t e = D.Eleves[0];
  // The sent SMS must stay at index 0 and the pupil's absence at index 1: both are found again by
  // position further down.
  LLignes.push_back({"SMSEnvoye", Envoyes(), Envoyer(u"GW-1", u"06", m)});
  Ajouter("AbsenceEleve", B()->XiAbsenceEleve(), [&](TypeAbsenceEleve& r) {
    r.NumeroEleve = e;
    r.NumeroMotif = r.NumeroMotifParent = LMotif;
  });
  Ajouter("AbsenceInternat", B()->XiAbsenceInternat(), [&](TypeAbsenceInternat& r) {
    r.NumeroEleve = e;
    r.NumeroMotif = LMotif;
  });
  Ajouter("AbsenceRepas", B()->XiAbsenceRepas(), [&](TypeAbsenceRepas& r) {
    r.NumeroEleve = e;
    r.NumeroMotif = LMotif;
  });
  LLignes.push_back({"MotifAbsenceEleve", B()->XiMotifAbsenceEleve(), LMotif});
  // The school's own lateness motive already names D.SMS, so it needs no new record.
  LLignes.push_back({"MotifRetard", B()->XiMotifRetard(), D.Reveil});
  Ajouter("NaturePunition", B()->XiNaturePunition(), [&](TypeNaturePunition& r) {
    r.Libelle = u"Devoir";
    r.GenrePunition = GP_Retenues;
  });
  Ajouter("NatureSanction", B()->XiNatureSanction(),
          [&](TypeNatureSanction& r) { r.Libelle = u"Avertissement"; });
  Ajouter("Punition", B()->XiPunition(), [&](TypePunition& r) {
    r.NumeroEleve = e;
    r.NumeroNaturePunition = D.Retenue;
  });
  Ajouter("Retard", B()->XiRetard(), [&](TypeRetard& r) {
    r.NumeroEleve = e;
    r.NumeroMotif = r.NumeroMotifParent = D.Transport;
  });
  Ajouter("Sanction", B()->XiSanction(), [&](TypeSanction& r) {
    r.NumeroEleve = e;
    r.NumeroNatureSanction = LLignes.back().Numero;
    r.NumeroObjetDossier = D.ObjetLibre;
  });
  Ajouter("SuiviAbsenceRetard", B()->XiSuiviAbsenceRetard(), [&](TypeSuiviAbsenceRetard& r) {
    r.GenreAbsenceRetard = GAR_Absence;
    // Index 1 is the pupil's absence created above, in keeping with the kind GAR_Absence.
    r.NumeroElement = LLignes[1].Numero;
  });
  Ajouter("SuiviStage", B()->XiSuiviStage(), [&](TypeSuiviStage& r) {
    // The follow-up needs an internship to point to, which is created here while the follow-up's
    // own record is being filled.
    TypeStage s;
    B()->XiStage()->ValeursParDefaut(s);
    s.NumeroEleve = e;
    r.NumeroStage = B()->XiStage()->CreerArticle(s);
    r.NumeroObjetDossier = D.ObjetLibre;
  });
  ASSERT_EQ(LLignes.size(), 13u);
  for (const Ligne& l : LLignes) {
    SCOPED_TRACE(l.Nom);
    ASSERT_NE(l.Numero, 0u);
    // Exactly one record per table names the model before the deletion. Without this check, the
    // empty lists expected afterwards could pass on tables that never named it. ASSERT stops the
    // test here, before anything is deleted.
    ASSERT_EQ(ArticlesDontChampVaut(l.Table, u"NumeroSMSType", m), std::vector<uint32_t>{l.Numero});
  }

  T->Supprimer(m);
  EXPECT_FALSE(B()->XiSMSType()->ArticleExiste(m));
  for (const Ligne& l : LLignes) {
    SCOPED_TRACE(l.Nom);
    // The record must survive: a deletion that removed it would also leave the search below empty.
    EXPECT_TRUE(l.Table->ArticleExiste(l.Numero));
    EXPECT_TRUE(ArticlesDontChampVaut(l.Table, u"NumeroSMSType", m).empty());
  }
  // The label was copied into the SMS when it was sent, so it can still be read once the model is
  // gone.
  EXPECT_EQ(Envoyes()->Article(LLignes[0].Numero).LibelleSMSType, u"SMS retard");
}

// A model a communication still names (no table of the thirteen) is
// refused by its table after the hook ran: the whole deletion is undone.
TEST_F(SMS, UneSuppressionRefuseeDefaitLeRetraitDesModeles) {
  const uint32_t m = D.SMS;
  // This SMS and the school's lateness motive both name the model, and the deletion clears both
  // before the table refuses.
  const uint32_t LEnvoye = Envoyer(u"GW-1", u"06", m);
  TypeCommunication c;
  B()->XiCommunication()->ValeursParDefaut(c);
  c.NumeroEleve = D.Eleves[0];
  c.NumeroSMSType = m;
  B()->XiCommunication()->CreerArticle(c);
  EXPECT_NE(Refus([&] { T->Supprimer(m); }), "(rien)");
  EXPECT_TRUE(B()->XiSMSType()->ArticleExiste(m));
  // Both links are back: the one in the sent SMS and the one cleared through the double of the
  // lateness motives. The undoing therefore covers what other services wrote during the deletion.
  EXPECT_EQ(Envoyes()->Article(LEnvoye).NumeroSMSType, m);
  EXPECT_EQ(B()->XiMotifRetard()->Article(D.Reveil).NumeroSMSType, m);
}

// A record its service fails on is journalled by its Ident alone; it still
// names the model, which its table then keeps.
TEST_F(SMS, UnEchecDuRetraitEstJournaliseParIdent) {
  const uint32_t m = D.SMS;
  TypeMotifAbsenceEleve ma;
  B()->XiMotifAbsenceEleve()->ValeursParDefaut(ma);
  ma.Libelle = u"Maladie";
  ma.NumeroSMSType = m;
  // The double of the absence motives will report this article and leave its model in place.
  GEchecEssai = B()->XiMotifAbsenceEleve()->CreerArticle(ma);
  // The journal is put in place just before the deletion, so that it receives the entry the
  // failure makes.
  TJournalExceptionsInscrit LJournal;
  EXPECT_NE(Refus([&] { T->Supprimer(m); }), "(rien)");
  // The Ident is read while GEchecEssai still holds the article's number.
  const std::string LIdent = std::to_string(B()->XiMotifAbsenceEleve()->GetIdent(GEchecEssai));
  // Reset before the ASSERT below, which leaves the test at once when it fails and would let the
  // setting spill into the tests that follow.
  GEchecEssai = 0;
  ASSERT_EQ(LJournal.Entrees().size(), 1u);
  // The context names the interface of the service that failed, which tells in which table to look
  // for the Ident.
  EXPECT_EQ(LJournal.Entrees()[0].Contexte, "IServiceMotifAbsenceEleve");
  // The space before the Ident makes the match exact: with an Ident of 12, a message ending in 112
  // would not pass.
  EXPECT_TRUE(LJournal.Entrees()[0].Message.ends_with(" " + LIdent))
      << LJournal.Entrees()[0].Message;
  EXPECT_TRUE(B()->XiSMSType()->ArticleExiste(m));
  EXPECT_EQ(B()->XiMotifRetard()->Article(D.Reveil).NumeroSMSType, m);
}

TEST_F(SMS, ModelesPredefinisProteges) {
  TypeSMSTypeCP r;
  // The record is filled from the first predefined model of this product, so that list must not be
  // empty.
  TXiSMSType::RemplirPredefini(SMSTypesPredefinis(PCV_MALVERO)[0], r);
  const uint32_t p = B()->XiSMSType()->CreerArticle(r);
  // Protection still allows the text to change, but refuses a new label and the deletion.
  B()->XiSMSType()->ProtegerArticle(p);
  T->ModifierTexte(p, u"Nouveau texte");
  EXPECT_EQ(B()->XiSMSType()->Article(p).Texte, u"Nouveau texte");
  EXPECT_NE(Refus([&] { T->ModifierLibelle(p, u"Autre"); }), "(rien)");
  EXPECT_NE(Refus([&] { T->Supprimer(p); }), "(rien)");
  EXPECT_TRUE(B()->XiSMSType()->ArticleExiste(p));
  // An unknown number is refused as well, instead of being passed over in silence.
  EXPECT_NE(Refus([&] { T->ModifierLibelle(4242, u"Autre"); }), "(rien)");
}

// A tiny JPEG image.
std::vector<uint8_t> Jpeg() {
  TImageRVB i;
  i.Largeur = i.Hauteur = 2;
  // Two by two pixels with three channels make 12 bytes, all set to the same value.
  i.Pixels.assign(12, 200);
  return EncoderJPEG(i);
}

class Signatures : public ::testing::Test {
 protected:
  Signatures() : S(E.Service<IServiceSignature>()) {}
  ~Signatures() override {
    S = nullptr;
    // The cap is set by a free function and outlives the fixture. Restoring it here, rather than
    // at the end of the test, works even when the test stops early.
    DefinirTailleMaxLogoSignature(KTailleMaxLogoSignatureParDefaut);
  }
  TXiSignature* T() { return E.Base->XiSignature(); }
  essai_structure::TEcoleEssai E;
  IPtr<IServiceSignature> S;
};

TEST_F(Signatures, LogoPlafonneEtLu) {
  const std::vector<uint8_t> LJpeg = Jpeg();
  uint32_t n = 0;
  S->Creer(u"Principal", LJpeg, n);
  // The logo is stored byte for byte, not encoded again.
  EXPECT_EQ(T()->Article(n).Logo, LJpeg);
  uint32_t LSans = 0;
  // A logo is optional: an empty one is accepted without being decoded as an image.
  S->Creer(u"Sans logo", {}, LSans);
  EXPECT_TRUE(T()->Article(LSans).Logo.empty());

  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Logo;
    size_t Plafond;
  };
  // The first half keeps the start of a real JPEG, so a check of the leading bytes alone would
  // accept it. Only decoding shows that the rest is absent.
  std::vector<uint8_t> LTronque(LJpeg.begin(), LJpeg.begin() + LJpeg.size() / 2);
  // The first case is a valid image one byte over the cap, so its size alone is at fault. The
  // other two run under the default cap and are refused for their content.
  const Cas LCas[] = {{"au-dessus du plafond", LJpeg, LJpeg.size() - 1},
                      {"pas une image", {1, 2, 3, 4, 5}, KTailleMaxLogoSignatureParDefaut},
                      {"image tronquée", LTronque, KTailleMaxLogoSignatureParDefaut}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    DefinirTailleMaxLogoSignature(c.Plafond);
    const int32_t LAvant = T()->NbArticles();
    uint32_t m = 0;
    // Creation and change of logo apply the same checks: the first adds no record, and the second
    // leaves the logo already stored.
    EXPECT_NE(Refus([&] { S->Creer(u"Autre", c.Logo, m); }), "(rien)");
    EXPECT_EQ(T()->NbArticles(), LAvant);
    EXPECT_NE(Refus([&] { S->ModifierLogo(n, c.Logo); }), "(rien)");
    EXPECT_EQ(T()->Article(n).Logo, LJpeg);
  }
  // A cap equal to the size lets the logo in: the limit is inclusive, and only one byte more is
  // refused.
  DefinirTailleMaxLogoSignature(LJpeg.size());
  S->ModifierLogo(LSans, LJpeg);
  EXPECT_EQ(T()->Article(LSans).Logo, LJpeg);
  S->ModifierLibelle(LSans, u"Adjoint");
  EXPECT_EQ(T()->Article(LSans).Libelle, u"Adjoint");
  // The two deletion methods are used in turn. Reaching 0 also confirms that the refused creations
  // left nothing behind.
  S->_Supprimer(LSans);
  S->Supprimer(n);
  EXPECT_EQ(T()->NbArticles(), 0);
}

}  // namespace
}  // namespace essai_sms
}  // namespace tessaron
