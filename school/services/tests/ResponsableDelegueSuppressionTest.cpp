// The responsibles' delegates, SMS recipients and deletion over the small
// school: pupils related by legal rank, contact details with mobiles and
// addresses, council convocations in a session over and one to come,
// unavailabilities, meeting availabilities, resource marks, publications,
// news audiences and letters; the pupils' links through their own
// service, the services of later folders as doubles that write their
// tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/frame/tests/ConnexionEssai.h"
#include "school/frame/tests/JournalExceptionsEssai.h"
#include "school/interfaces/grading/ServiceSco_IndisponibiliteConseil.h"
#include "school/interfaces/life/ServiceSco_DisponibiliteRencontre.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualitePublic.h"
#include "school/interfaces/life/ServiceSco_LettreEnvoyee.h"
#include "school/interfaces/life/ServiceSco_RelationRencontreResponsable.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_Publication.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/life/TableSco_DisponibiliteRencontre.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_LettreEnvoyee.h"
#include "school/model/life/TableSco_RelationRencontreResponsable.h"
#include "school/model/life/TableSco_SMSEnvoye.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/model/timetable/TableSco_Publication.h"
#include "school/services/tests/DoublesResponsablesEssai.h"

namespace tessaron {

// The tests call the responsibles' service through S and then read the tables of the same base to
// see what each call wrote, removed or left. The fixture swaps the services of later folders for
// doubles that act on those tables, so a cascade started by S leaves traces that can be counted.
// Peupler makes the rows that name a responsible and CeQuiNomme counts them, which lets a test
// compare whole states before and after a call. Refusing doubles are put in just before the call
// under test to check that partial work is undone. Remote cases go through TAppelantDistant, with
// this declaration, a connection kind and Idents in place of numbers.
const TDeclarationService& DeclarationServiceResponsable();

namespace essai_responsables {
namespace {

using essai::Refus;
using essai_connexion::TGenreConnexion;
using essai_connexion::TSousConnexion;
using essai_structure::TConnexion;

// Each array deletion of a later folder's service: its rows deleted in
// their table, the call noted.
#define TS_DOUBLE_SUPPRESSION(Classe, Interface, Table)                            \
  class Classe : public TDouble, public TNonApplicable_##Interface {               \
   public:                                                                         \
    TS_CLASSE(Classe, TDouble)                                                     \
    TS_INTERFACES(Interface)                                                       \
    using TDouble::TDouble;                                                        \
    IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,                  \
                                     const TypeOptionOperationTableau&) override { \
      J->Noter(#Interface ".SupprimerTableau " + N(uint32_t(l.size())));           \
      for (uint32_t n : l) B->Table()->Supprimer(n);                               \
      return nullptr;                                                              \
    }                                                                              \
  };
// The third argument is the accessor called on B, so the four doubles differ in nothing but
// interface and table. The options argument is ignored and null is returned: these deletions have
// no error to report. The rest of each interface is left to its TNonApplicable_ base.
TS_DOUBLE_SUPPRESSION(TPublicsActualitesEssai, IServiceInternetRelationActualitePublic,
                      XiInternetRelationActualitePublic)
TS_DOUBLE_SUPPRESSION(TIndisponibilitesEssai, IServiceIndisponibiliteParticipantConseil,
                      XiIndisponibiliteParticipantConseil)
TS_DOUBLE_SUPPRESSION(TDisponibilitesRencontreEssai, IServiceDisponibiliteRencontre,
                      XiDisponibiliteRencontre)
TS_DOUBLE_SUPPRESSION(TMarquesEssai, IServiceModificationRessource, XiModificationRessource)
#undef TS_DOUBLE_SUPPRESSION

// The publications' service refusing everything.
class TPublicationsEnEchec : public TDouble, public virtual IServicePublication {
 public:
  // The interface is inherited directly, without a TNonApplicable_ base, so each of its methods
  // has to be overridden here for the class to be instantiable.
  TS_CLASSE(TPublicationsEnEchec, TDouble)
  TS_INTERFACES(IServicePublication)
  using TDouble::TDouble;
  // Being noreturn lets the overrides that return an IPtr end on this call without a return
  // statement. UnRefusDefaitToutLaSuppression compares the text exactly, so the two must change
  // together.
  [[noreturn]] static void Refuser() { throw Exception(u"refusé par le double"); }
  void CreerSurModele(TypePublication&, uint32_t&) override { Refuser(); }
  void Creer(const TypeGenreRessourceEx&, uint32_t, const TypeGenrePublication&, TDateTime,
             const TypeDomaine&, uint32_t, uint32_t&) override {
    Refuser();
  }
  void ModifierDates(uint32_t, TDateTime, const TypeDomaine&) override { Refuser(); }
  IPtr<IResultat> ModifierDatesTableau(std::span<const uint32_t>, TDateTime, const TypeDomaine&,
                                       const TypeOptionOperationTableau&) override {
    Refuser();
  }
  void Supprimer(uint32_t) override { Refuser(); }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                   const TypeOptionOperationTableau&) override {
    Refuser();
  }
};

// The meetings' links, refused.
class TLiensRencontreEnEchec : public TDouble, public virtual IServiceRelationRencontreResponsable {
 public:
  TS_CLASSE(TLiensRencontreEnEchec, TDouble)
  TS_INTERFACES(IServiceRelationRencontreResponsable)
  using TDouble::TDouble;
  // This text is not what the caller of the deletion sees: the meeting case of
  // UnRefusDefaitToutLaSuppression expects the general message of an array deletion instead.
  [[noreturn]] static void Refuser() { throw Exception(u"refusé par le double"); }
  void Creer(uint32_t, uint32_t, uint32_t&) override { Refuser(); }
  void ModifierResponsable(uint32_t, uint32_t) override { Refuser(); }
  void Supprimer(uint32_t) override { Refuser(); }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                   const TypeOptionOperationTableau&) override {
    Refuser();
  }
};

// The letters about or to the individual lose its number.
class TLettresEssai : public TDouble,
                      public TNonApplicable_IServiceLettreEnvoyeeCP,
                      public TNonApplicable_IServiceLettreEnvoyee {
 public:
  TS_CLASSE(TLettresEssai, TDouble)
  TS_INTERFACES(IServiceLettreEnvoyee)
  using TDouble::TDouble;
  // Kind and number are both compared, because a number identifies a row only within its own
  // table: pupil 5 and responsible 5 are different people. Target and recipient are tested
  // separately, so a letter about and to the same individual loses both numbers. The names in the
  // letter are left as they are.
  void GererSuppressionCibleOuDestinataire(const TypeGenreIndividu& g, uint32_t n) override {
    J->Noter("LettreEnvoyee.GererSuppressionCibleOuDestinataire");
    TXiLettreEnvoyee* t = B->XiLettreEnvoyee();
    for (uint32_t l : t->GetNumerosArticles()) {
      // A copy is changed and then written back with Modifier; changing x alone would leave the
      // table as it was.
      TypeLettreEnvoyee x = t->Article(l);
      if (x.GenreCible == g && x.NumeroCible == n) x.NumeroCible = 0;
      if (x.GenreDestinataire == g && x.NumeroDestinataire == n) x.NumeroDestinataire = 0;
      t->Modifier(l, x);
    }
  }
};

const TDateTime KPasse(2.0);
const TDateTime KAVenir(100000.0);

class ResponsablesRoles : public TEcoleResponsables {
 protected:
  // S is obtained before the doubles are put in place, and some tests replace further services
  // later still. Those tests rely on a replacement reaching an S that already exists.
  ResponsablesRoles() : S(E.Service<IServiceResponsable>()) {
    Remplacer<IServiceInternetRelationActualitePublic, TPublicsActualitesEssai>(E);
    Remplacer<IServiceIndisponibiliteParticipantConseil, TIndisponibilitesEssai>(E);
    Remplacer<IServiceDisponibiliteRencontre, TDisponibilitesRencontreEssai>(E);
    Remplacer<IServiceLettreEnvoyee, TLettresEssai>(E);
    Remplacer<IServiceModificationRessource, TMarquesEssai>(E);
    // Creer passes this title to the service for each responsible, so its row has to exist before
    // any test body runs.
    TypeCivilite c;
    B()->XiCivilite()->ValeursParDefaut(c);
    c.Nom = u"Mme";
    Civilite = E.Refs.Creer(B()->XiCivilite(), c);
    SessionPassee = Session(KPasse);
    SessionAVenir = Session(KAVenir);
  }
  // S is let go while the base fixture still exists.
  ~ResponsablesRoles() override { S = nullptr; }

  // Goes through the service and not the table, so the responsible comes with the contact details
  // and logins that the deletion tests later look for. The default address is the one the SMS
  // cases give to a first legal responsible.
  uint32_t Creer(const std::u16string& ANom, const char16_t* ALigne1 = u"1 rue des Lilas",
                 const char16_t* AMobile = u"") {
    uint32_t n = 0;
    S->Creer(ANom, u"Prénom", ALigne1, Civilite, n);
    // Only an empty string skips the call. A mobile of three spaces starts with a space, passes
    // this test and is stored, which the blank mobile case needs.
    if (*AMobile) S->ModifierTelephonePortable(n, AMobile);
    return n;
  }
  uint32_t Eleve() {
    TypeEleve e;
    B()->XiEleve()->ValeursParDefaut(e);
    // The name follows the row count: with three pupils present the next is Élève3. A pupil
    // deleted at once gives its name back to the next one.
    e.Nom = u"Élève" + U(std::to_string(B()->XiEleve()->NbArticles()));
    return E.Refs.Creer(B()->XiEleve(), e);
  }
  // The rank goes into ResponsableLegal: 1 for the first legal responsible, 2 for the second, 0
  // for another responsible. Rank 0 is still a link to a pupil, which is enough to keep someone
  // from SupprimerNonDeleguesSansEleve.
  uint32_t Relier(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
    TypeRelationEleveResponsable r;
    B()->XiRelationEleveResponsable()->ValeursParDefaut(r);
    r.NumeroEleve = AEleve;
    r.NumeroResponsable = AResponsable;
    r.ResponsableLegal = ARang;
    return E.Refs.Creer(B()->XiRelationEleveResponsable(), r);
  }
  uint32_t Session(TDateTime AFin) {
    TypeSessionConseil s;
    B()->XiSessionConseil()->ValeursParDefaut(s);
    s.Libelle = u"S" + U(std::to_string(B()->XiSessionConseil()->NbArticles()));
    s.DateDebut = TDateTime(AFin.Valeur - 1);
    s.DateFin = AFin;
    return E.Refs.Creer(B()->XiSessionConseil(), s);
  }
  // A council of its own course in the session, the responsible convoked.
  uint32_t Convoquer(uint32_t R, uint32_t ASession) {
    // The rows are made from the inside out, since each needs the number of the one before:
    // course, then council, then convocation. The number returned is the convocation's, so a test
    // can check which of two convocations is left.
    TypeCours c;
    B()->XiCours()->ValeursParDefaut(c);
    TypeConseilDeClasse k;
    B()->XiConseilDeClasse()->ValeursParDefaut(k);
    k.NumeroSession = ASession;
    k.NumeroCours = E.Refs.Creer(B()->XiCours(), c);
    TypeConvocationConseil v;
    B()->XiConvocationConseil()->ValeursParDefaut(v);
    v.NumeroConseil = E.Refs.Creer(B()->XiConseilDeClasse(), k);
    // The convoked person is known by kind and number together; with the number alone,
    // ListerConvocationsDuConvoque could not tell a responsible from someone else with the same
    // number.
    v.GenreConvoque = GCC_Responsable;
    v.NumeroConvoque = R;
    return E.Refs.Creer(B()->XiConvocationConseil(), v);
  }
  uint32_t Indisponible(uint32_t R) {
    TypeIndisponibiliteParticipantConseil i;
    B()->XiIndisponibiliteParticipantConseil()->ValeursParDefaut(i);
    // Tied to the session already over on purpose. A delegate who steps down with the old councils
    // kept still loses this row, so keeping past convocations does not extend to unavailabilities.
    i.NumeroSession = SessionPassee;
    i.GenreParticipant = PC_Responsable;
    i.NumeroParticipant = R;
    return E.Refs.Creer(B()->XiIndisponibiliteParticipantConseil(), i);
  }
  bool SMS(uint32_t R) { return B()->XiResponsable()->GetSMSAutorise(R); }
  void FixerSMS(uint32_t R, bool v) { S->ModifierAutorisationSMS(R, v); }

  // Everything of the base that names R, by table, then its own records.
  std::map<std::string, size_t> CeQuiNomme(uint32_t R) {
    // Scans a whole table and counts the rows that satisfy f. It serves the two tables selected
    // here by a condition on the record; the others have a listing by owner.
    auto Compter = [](auto* t, auto&& f) {
      size_t k = 0;
      for (uint32_t n : t->GetNumerosArticles())
        if (f(t->Article(n))) ++k;
      return k;
    };
    // Counts by table name, comparable with == in one check, and the key says which table differs
    // when a check fails. Straight after Peupler on a new responsible, convocations is 2 and each
    // other entry is 1.
    std::map<std::string, size_t> m;
    m["relations"] = B()->XiRelationEleveResponsable()->ListerParResponsable(R).size();
    m["publics"] = Compter(B()->XiInternetRelationActualitePublic(), [R](const auto& x) {
      return x.GenrePublic == InternetPublic_Parent && x.NumeroPublic == R;
    });
    m["convocations"] =
        B()->XiConvocationConseil()->ListerConvocationsDuConvoque(R, GCC_Responsable).size();
    m["indisponibilites"] = B()->XiIndisponibiliteParticipantConseil()
                                ->ListerIndisponibilitesDuParticipant(R, PC_Responsable)
                                .size();
    m["disponibilites"] =
        B()->XiDisponibiliteRencontre()->ListerParElement(R, GR_Responsable).size();
    m["marques"] =
        B()->XiModificationRessource()->ListerModificationsDeRessource(R, ResponsableEx).size();
    m["publications"] = B()->XiPublication()->ListerPublications(R, ResponsableEx).size();
    // Letters are counted by target; the recipient is not looked at.
    m["lettres"] = Compter(B()->XiLettreEnvoyee(), [R](const TypeLettreEnvoyee& x) {
      return x.GenreCible == GI_Responsable && x.NumeroCible == R;
    });
    // The boolean becomes 1 or 0, so a loop that expects 0 everywhere also checks that the
    // responsible's own row is gone.
    m["responsable"] = B()->XiResponsable()->ArticleExiste(R);
    return m;
  }

  // One record of each kind that names R, and a letter about R.
  void Peupler(uint32_t R) {
    // The pupil is new at each call, so two responsibles filled this way share no pupil and the
    // deletion of one cannot touch the other through a common child.
    Relier(Eleve(), R, 1);
    TypeInternetRelationActualitePublic p;
    B()->XiInternetRelationActualitePublic()->ValeursParDefaut(p);
    p.GenrePublic = InternetPublic_Parent;
    p.NumeroPublic = R;
    E.Refs.Creer(B()->XiInternetRelationActualitePublic(), p);
    // One council on each side of today: deletion has to take both, whereas a change of delegate
    // status may keep the first.
    Convoquer(R, SessionPassee);
    Convoquer(R, SessionAVenir);
    Indisponible(R);
    TypeDisponibiliteRencontre d;
    B()->XiDisponibiliteRencontre()->ValeursParDefaut(d);
    d.GenreElement = GR_Responsable;
    d.NumeroElement = R;
    E.Refs.Creer(B()->XiDisponibiliteRencontre(), d);
    TypeModificationRessource m;
    B()->XiModificationRessource()->ValeursParDefaut(m);
    m.GenreRessourceEx = ResponsableEx;
    m.NumeroRessource = R;
    E.Refs.Creer(B()->XiModificationRessource(), m);
    TypePublication u;
    B()->XiPublication()->ValeursParDefaut(u);
    u.GenreRessourceEx = ResponsableEx;
    u.NumeroRessource = R;
    E.Refs.Creer(B()->XiPublication(), u);
    TypeLettreEnvoyee l;
    B()->XiLettreEnvoyee()->ValeursParDefaut(l);
    l.GenreCible = GI_Responsable;
    l.NumeroCible = R;
    // A name of its own, unlike the responsible's, to show that it outlives the number when the
    // target is deleted.
    l.NomCible = u"Cible";
    // Each call overwrites Lettre. A test that fills two responsibles has to save the first
    // letter's number before the second call.
    Lettre = E.Refs.Creer(B()->XiLettreEnvoyee(), l);
  }

  IPtr<IServiceResponsable> S;
  uint32_t Civilite = 0;
  uint32_t SessionPassee = 0;
  uint32_t SessionAVenir = 0;
  // Number of the letter made by the latest call to Peupler.
  uint32_t Lettre = 0;
};

// --- SMS recipients.

// Each case its own pupil; one full reset; the consent each X gets, from
// the opposite value.
TEST_F(ResponsablesRoles, DestinatairesSMSSelonRangPortableEtAdresse) {
  struct Cas {
    const char* Nom;
    uint32_t Rang;           // X's legal rank; 99: no relation
    const char16_t* Mobile;  // X's
    const char16_t* Ligne1;  // X's first line
    bool AvecPremier;        // a first legal responsible at "1 rue des Lilas"
    const char16_t* CodePostal;
    bool Attendu;
  };
  // The cases fix the rule. A first responsible receives SMS if the mobile is not blank. A second
  // one needs a mobile too, and must not live at the first one's address: "1 RUE DÉS LILAS" equals
  // "1 rue des Lilas" once case and accents are dropped, but the same line with postcode 75001
  // against an empty one is another address. With no first responsible there is nothing to
  // compare, so the second receives. Rank 0 and a responsible without pupils do not receive.
  const Cas LCas[] = {
      {"premier avec portable", 1, u"0611", u"1 rue des Lilas", false, u"", true},
      {"premier portable blanc", 1, u"   ", u"1 rue des Lilas", false, u"", false},
      {"second même adresse, casse et accents", 2, u"0612", u"1 RUE DÉS LILAS", true, u"", false},
      {"second ailleurs", 2, u"0613", u"9 avenue Foch", true, u"", true},
      {"second même ligne, autre code postal", 2, u"0614", u"1 rue des Lilas", true, u"75001",
       true},
      {"second sans premier", 2, u"0615", u"1 rue des Lilas", false, u"", true},
      {"second sans portable, ailleurs", 2, u"", u"9 avenue Foch", true, u"", false},
      {"autre responsable", 0, u"0616", u"9 avenue Foch", false, u"", false},
      {"sans élève", 99, u"0617", u"9 avenue Foch", false, u"", false},
  };
  std::vector<uint32_t> X;
  int k = 0;
  for (const Cas& c : LCas) {
    const uint32_t e = Eleve();
    const std::u16string LNom = u"X" + std::u16string(U(std::to_string(k++)));
    // The first responsible is made without a mobile, so in these cases it counts by its address
    // alone.
    if (c.AvecPremier) Relier(e, Creer(LNom + u"F", u"1 rue des Lilas"), 1);
    const uint32_t x = Creer(LNom, c.Ligne1, c.Mobile);
    if (*c.CodePostal) S->ModifierCodePostal(x, c.CodePostal);
    if (c.Rang != 99) Relier(e, x, c.Rang);
    // Starting from the opposite value means that each case must cause a write: true cases show
    // consent given, false cases show it withdrawn.
    FixerSMS(x, !c.Attendu);
    X.push_back(x);
  }
  S->ReinitialiserDestinatairesSMS();
  for (size_t i = 0; i < X.size(); ++i) EXPECT_EQ(SMS(X[i]), LCas[i].Attendu) << LCas[i].Nom;
}

// The selective forms touch only their responsibles; pupils without
// responsibles touch nobody; what reaches everyone is an administrator's.
TEST_F(ResponsablesRoles, LesFormesSelectivesEtLeurPortee) {
  const uint32_t e = Eleve(), LSeul = Eleve();
  const uint32_t a = Creer(u"Alpha", u"1 rue", u"0601"), b = Creer(u"Beta", u"2 rue", u"0602");
  Relier(e, a, 1);
  Relier(Eleve(), b, 1);
  FixerSMS(a, false);
  FixerSMS(b, false);

  // Both selections lead to no responsible at all. This must not turn into the empty list of
  // ReinitialiserDestinatairesSMSPourResponsables, which stands for everyone; otherwise Alpha and
  // Beta would get their consent here.
  S->ReinitialiserDestinatairesSMSPourResponsablesDEleves(std::vector<uint32_t>{LSeul});
  S->ReinitialiserDestinatairesSMSPourResponsablesDEleves(std::vector<uint32_t>{});
  EXPECT_FALSE(SMS(a));
  EXPECT_FALSE(SMS(b));
  // A pupil without responsibles in the list does not hinder the others: Alpha is reached through
  // e, and Beta, whose pupil is not named, stays at false.
  S->ReinitialiserDestinatairesSMSPourResponsablesDEleves(std::vector<uint32_t>{e, LSeul});
  EXPECT_TRUE(SMS(a));
  EXPECT_FALSE(SMS(b));
  S->ReinitialiserDestinatairesSMSPourResponsables(std::vector<uint32_t>{b});
  EXPECT_TRUE(SMS(b));

  FixerSMS(a, false);
  FixerSMS(b, false);
  {
    // The last argument tells a plain user (false) from an administrator (true). The base and the
    // service are the same in both blocks; only the rights change.
    TSousConnexion c(TGenreConnexion::Utilisateur, 0, false);
    EXPECT_EQ(Refus([&] { S->ReinitialiserDestinatairesSMSPourResponsables({}); }),
              "Droits insuffisants");
    EXPECT_EQ(Refus([&] { S->ReinitialiserDestinatairesSMS(); }), "Droits insuffisants");
    // The refusal comes before any write: Alpha, who would qualify, is still at false.
    EXPECT_FALSE(SMS(a));
    // A selection is a modifying user's.
    S->ReinitialiserDestinatairesSMSPourResponsables(std::vector<uint32_t>{a});
    EXPECT_TRUE(SMS(a));
  }
  {
    TSousConnexion c(TGenreConnexion::Utilisateur, 0, true);
    // For an administrator the empty list means everyone, so Beta gets consent without being
    // named.
    S->ReinitialiserDestinatairesSMSPourResponsables({});
    EXPECT_TRUE(SMS(b));
  }
}

// Over the wire the arrays cross as Idents of their tables; the empty
// selection is refused to a modifying user.
TEST_F(ResponsablesRoles, LesRemisesAZeroDistantes) {
  // Idents apart from the numbers: rows given and taken back first.
  for (int i = 0; i < 3; ++i) {
    B()->XiEleve()->Supprimer(Eleve());
    B()->XiResponsable()->Supprimer(Creer(u"Passé" + std::u16string(U(std::to_string(i)))));
  }
  const uint32_t e = Eleve();
  const uint32_t a = Creer(u"Alpha", u"1 rue", u"0601"), b = Creer(u"Beta", u"2 rue", u"0602");
  Relier(e, a, 1);
  Relier(Eleve(), b, 1);
  FixerSMS(a, false);
  FixerSMS(b, false);
  // Without this gap the test would prove nothing: if Ident and number were equal, a call that
  // forgot to translate one into the other would still reach the right row.
  ASSERT_NE(B()->XiEleve()->GetIdent(e), e);
  ASSERT_NE(B()->XiResponsable()->GetIdent(b), b);
  TSousConnexion LConnexion(TGenreConnexion::Utilisateur, 0, false);
  essai_structure::TAppelantDistant<IServiceResponsable> c(E, DeclarationServiceResponsable(),
                                                           TConnexion::Modification);
  c->ReinitialiserDestinatairesSMSPourResponsablesDEleves(
      std::vector<uint32_t>{B()->XiEleve()->GetIdent(e)});
  EXPECT_TRUE(SMS(a));
  EXPECT_FALSE(SMS(b));
  c->ReinitialiserDestinatairesSMSPourResponsables(
      std::vector<uint32_t>{B()->XiResponsable()->GetIdent(b)});
  EXPECT_TRUE(SMS(b));
  FixerSMS(a, false);
  // Two different refusals. The empty selection is turned away for insufficient rights, while the
  // full reset gets the refusal that Supprimer also meets over a Modification connection. Both are
  // searched for as part of the message, not compared whole.
  EXPECT_NE(Refus([&] { c->ReinitialiserDestinatairesSMSPourResponsables({}); }).find("Droits"),
            std::string::npos);
  EXPECT_NE(Refus([&] { c->ReinitialiserDestinatairesSMS(); }).find("refusé"), std::string::npos);
  // Alpha was put back to false just before, so neither refused call wrote anything.
  EXPECT_FALSE(SMS(a));
}

// A consent that cannot be written is passed over and journalled by the
// responsible's Ident alone; the others are written.
TEST_F(ResponsablesRoles, UnConsentementEnEchecEstJournalise) {
  const uint32_t e = Eleve();
  const uint32_t a = Creer(u"Zorglub", u"1 rue", u"0601"), b = Creer(u"Beta", u"2 rue", u"0602");
  Relier(e, a, 1);
  Relier(Eleve(), b, 1);
  FixerSMS(b, false);
  // a without contact details: the reset would make them, and that fails.
  TypeResponsable r = B()->XiResponsable()->Article(a);
  // Kept before the field is cleared, since it is the only way left to find the contact row to
  // delete. The responsible stops naming that row first, and the row goes afterwards.
  const uint32_t LCoordonnees = r.NumeroCoordonnees;
  r.NumeroCoordonnees = 0;
  B()->XiResponsable()->Modifier(a, r);
  B()->XiCoordonnees()->Supprimer(LCoordonnees);
  // Names the call that the doubles must fail, here the creation of contact details, which the
  // reset needs for Alpha and not for Beta.
  Journal.Echecs.insert("Coordonnees.CreerSurModele");
  // Has to be in place before the reset, or the entry written during it would be missed.
  TJournalExceptionsInscrit LJournal;
  S->ReinitialiserDestinatairesSMS();
  EXPECT_TRUE(SMS(b));
  ASSERT_EQ(LJournal.Entrees().size(), 1u);
  // The entry must let a maintainer find the record without revealing who it is. An unusual
  // surname is used so that its absence from the message means something.
  const auto& LEntree = LJournal.Entrees().front();
  EXPECT_NE(LEntree.Message.find(std::to_string(r.Ident)), std::string::npos);
  EXPECT_EQ(LEntree.Message.find("Zorglub"), std::string::npos);
}

// --- Delegates.

TEST_F(ResponsablesRoles, StatutDeDelegueEtConseils) {
  struct Cas {
    const char* Nom;
    bool Delegue;
    bool NouveauStatut;
    bool Laisser;
    size_t Convocations;  // of the two, past and to come
    size_t Indisponibilites;
  };
  // It is the passage from delegate to non-delegate that removes rows. Stepping down takes the
  // coming convocation and the unavailability, and the past convocation too unless Laisser is
  // true: two convocations become 1 or 0. Staying a delegate, or setting false on someone who was
  // none, leaves 2 and 1 even with Laisser at false.
  const Cas LCas[] = {
      {"délégué qui cesse, anciens conseils laissés", true, false, true, 1, 0},
      {"délégué qui cesse, tout enlevé", true, false, false, 0, 0},
      {"délégué qui le reste", true, true, false, 2, 1},
      {"non délégué mis à faux", false, false, false, 2, 1},
  };
  int k = 0;
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t r = Creer(u"D" + std::u16string(U(std::to_string(k++))));
    S->ModifierEstDelegue(r, c.Delegue);
    const uint32_t LPassee = Convoquer(r, SessionPassee);
    Convoquer(r, SessionAVenir);
    Indisponible(r);
    S->ChangerStatutDelegue(r, c.NouveauStatut, c.Laisser);
    EXPECT_EQ(B()->XiResponsable()->Article(r).EstDelegue, c.NouveauStatut);
    const auto LReste =
        B()->XiConvocationConseil()->ListerConvocationsDuConvoque(r, GCC_Responsable);
    EXPECT_EQ(LReste.size(), c.Convocations);
    // The count alone would also pass if the wrong convocation had been kept; the one left has to
    // be that of the session already over.
    if (c.Convocations == 1) {
      EXPECT_EQ(LReste.front(), LPassee);
    }
    EXPECT_EQ(B()->XiIndisponibiliteParticipantConseil()
                  ->ListerIndisponibilitesDuParticipant(r, PC_Responsable)
                  .size(),
              c.Indisponibilites);
  }
  // The flag alone keeps the convocations.
  const uint32_t r = Creer(u"Drapeau");
  S->ModifierEstDelegue(r, true);
  Convoquer(r, SessionAVenir);
  S->ModifierEstDelegue(r, false);
  EXPECT_FALSE(B()->XiResponsable()->Article(r).EstDelegue);
  EXPECT_EQ(B()->XiConvocationConseil()->ListerConvocationsDuConvoque(r, GCC_Responsable).size(),
            1u);
}

// The arrays go on past an unknown number and report it.
TEST_F(ResponsablesRoles, LesTableauxDesDrapeaux) {
  const uint32_t a = Creer(u"Un"), b = Creer(u"Deux");
  // The unknown number sits in the middle, so a change to b shows that the loop went on after the
  // failure.
  const std::vector<uint32_t> l = {a, b + 1000, b};
  // The result that is not null is the error report. With the continuing policy the failure comes
  // back this way and not as an exception.
  EXPECT_NE(S->ModifierEstDelegueTableau(l, true, OOT_ContinuerSiErreur), nullptr);
  EXPECT_NE(S->ModifierDestinataireInfosGeneralesTableau(l, false, OOT_ContinuerSiErreur), nullptr);
  for (uint32_t n : {a, b}) {
    EXPECT_TRUE(B()->XiResponsable()->Article(n).EstDelegue);
    EXPECT_FALSE(B()->XiResponsable()->Article(n).DestinataireInfosGenerales);
  }
  Convoquer(a, SessionAVenir);
  // The array form has the same effect on councils as the single one: Un loses the coming
  // convocation along with the flag.
  S->ChangerStatutDelegueTableau(std::vector<uint32_t>{a, b}, false, false, OOT_AnnulerSiErreur);
  EXPECT_FALSE(B()->XiResponsable()->Article(a).EstDelegue);
  EXPECT_TRUE(
      B()->XiConvocationConseil()->ListerConvocationsDuConvoque(a, GCC_Responsable).empty());

  // No enclosing level: the cancelling policy stops at the failure and
  // keeps what came before it. Each array sets a flag away from its default.
  struct Cas {
    const char* Nom;
    std::function<void(const std::vector<uint32_t>&)> Appeler;
    // A pointer to member lets one loop check whichever flag the case writes.
    bool TypeResponsable::*Champ;
    bool Valeur;
  };
  const Cas LCas[] = {
      {"délégué",
       [&](const auto& v) { S->ModifierEstDelegueTableau(v, true, OOT_AnnulerSiErreur); },
       &TypeResponsable::EstDelegue, true},
      {"informations générales",
       [&](const auto& v) {
         S->ModifierDestinataireInfosGeneralesTableau(v, false, OOT_AnnulerSiErreur);
       },
       &TypeResponsable::DestinataireInfosGenerales, false},
      {"statut",
       [&](const auto& v) { S->ChangerStatutDelegueTableau(v, true, false, OOT_AnnulerSiErreur); },
       &TypeResponsable::EstDelegue, true},
  };
  int k = 0;
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const std::u16string p = u"Sans" + std::u16string(U(std::to_string(k++)));
    const uint32_t x = Creer(p + u"x"), y = Creer(p + u"y");
    // "(rien)" is what Refus gives when nothing was thrown, so this asks for a refusal without
    // fixing its text. The list is valid, unknown, valid: x is written before the failure and y is
    // not reached.
    EXPECT_NE(Refus([&] { c.Appeler({x, y + 1000, y}); }), "(rien)");
    EXPECT_EQ(B()->XiResponsable()->Article(x).*c.Champ, c.Valeur);
    // y still has its default, the opposite of the value asked for: not a delegate, or a recipient
    // of general information. Deletion behaves otherwise under the same policy, as
    // SupprimerTableauSelonLOption shows.
    EXPECT_EQ(B()->XiResponsable()->Article(y).*c.Champ, !c.Valeur);
  }
}

// --- Deletion.

// Nothing names the deleted responsible, though he still has two pupils
// and a CAS login, which the last link's deletion takes; its contact
// details and four logins go; the letter about it keeps its name with
// number 0; another responsible's records stay.
TEST_F(ResponsablesRoles, LaSuppressionNeLaisseRienQuiLeNomme) {
  const uint32_t r = Creer(u"Partant", u"1 rue", u"0600"), x = Creer(u"Restant");
  // This copy outlives the row. After the deletion it is the only place where the numbers of the
  // contact details and the logins can still be read.
  TypeResponsable LRecord = B()->XiResponsable()->Article(r);
  LRecord.NumeroAuthentifiantCAS = Authentifiants.Ajouter(GAut_CAS, u"CASPARTANT");
  LRecord.NumeroAuthentifiantImportENT = Authentifiants.Ajouter(GAut_ImportENT, u"IMPORTPARTANT");
  B()->XiResponsable()->Modifier(r, LRecord);
  Peupler(r);
  // The second link makes the deletion remove more than one relation, so the CAS login has to
  // survive the first removal and leave with the last.
  Relier(Eleve(), r, 2);
  // Saved now because the next Peupler replaces Lettre with the letter about x.
  const uint32_t LLettre = Lettre;
  Peupler(x);
  const auto LAutre = CeQuiNomme(x);

  S->Supprimer(r);
  for (const auto& [LTable, LNombre] : CeQuiNomme(r)) EXPECT_EQ(LNombre, 0u) << LTable;
  EXPECT_FALSE(B()->XiCoordonnees()->ArticleExiste(LRecord.NumeroCoordonnees));
  for (uint32_t n : {LRecord.NumeroAuthentifiant, LRecord.NumeroAuthentifiantENT,
                     LRecord.NumeroAuthentifiantCAS, LRecord.NumeroAuthentifiantImportENT})
    EXPECT_FALSE(B()->XiAuthentifiant()->ArticleExiste(n)) << n;
  const TypeLettreEnvoyee& l = B()->XiLettreEnvoyee()->Article(LLettre);
  EXPECT_EQ(l.NumeroCible, 0u);
  EXPECT_EQ(l.NomCible, u"Cible");
  // Comparing the whole map shows that no row of x was lost and none was added, in any of the
  // tables counted.
  EXPECT_EQ(CeQuiNomme(x), LAutre);
}

// A sent SMS keeps its text and names, without the responsible's number;
// his web statistics go.
TEST_F(ResponsablesRoles, SesSMSGardentLeurTexteEtSesStatistiquesPartent) {
  const uint32_t r = Creer(u"Parti", u"3 rue", u"0601");
  TypeSMSEnvoye m;
  B()->XiSMSEnvoye()->ValeursParDefaut(m);
  // The record holds the kind as a plain integer, hence the cast. The message carries its own copy
  // of name and text, so it stays readable once the number is 0.
  m._GenreDestinataire = int32_t(GI_Responsable);
  m.NumeroDestinataire = r;
  m.NomDestinataire = u"M. Parti";
  m.Texte = u"Rendez-vous demain";
  const uint32_t LSMS = E.Refs.Creer(B()->XiSMSEnvoye(), m);
  TypeStatsUtilisateurInternet t;
  B()->XiStatsUtilisateurInternet()->ValeursParDefaut(t);
  // Statistics are found by space and user number together, and the check after the deletion uses
  // the same pair.
  t.Espace = Mobile_Parent;
  t.NumeroUtilisateur = r;
  E.Refs.Creer(B()->XiStatsUtilisateurInternet(), t);
  S->Supprimer(r);
  EXPECT_FALSE(B()->XiResponsable()->ArticleExiste(r));
  const TypeSMSEnvoye& x = B()->XiSMSEnvoye()->Article(LSMS);
  EXPECT_EQ(x.NumeroDestinataire, 0u);
  EXPECT_EQ(x.NomDestinataire, u"M. Parti");
  EXPECT_EQ(x.Texte, u"Rendez-vous demain");
  EXPECT_TRUE(B()->XiStatsUtilisateurInternet()->ListerStatsUtilisateur(Mobile_Parent, r).empty());
}

// A refusal at step 7 (the meetings) or 8 (the publications): the whole
// deletion undone.
TEST_F(ResponsablesRoles, UnRefusDefaitToutLaSuppression) {
  struct Cas {
    const char* Nom;
    std::function<void(uint32_t)> Preparer;
    const char* Message;
  };
  // The expected texts differ because the paths do. The links are removed as an array, whose
  // failure is reported by a general message; the refusal of the publications reaches the caller
  // with its own text.
  const Cas LCas[] = {
      // The responsible's meeting link refuses to go (the real service comes
      // back after the case).
      {"lien de rencontre refusé",
       [&](uint32_t r) {
         TypeRelationRencontreResponsable m;
         B()->XiRelationRencontreResponsable()->ValeursParDefaut(m);
         m.NumeroResponsable = r;
         // The row is written straight to the table before the double takes over, because the
         // double refuses creations as well.
         E.Refs.Creer(B()->XiRelationRencontreResponsable(), m);
         Remplacer<IServiceRelationRencontreResponsable, TLiensRencontreEnEchec>(E);
       },
       "Erreur(s) lors de la suppression d'un tableau d'articles"},
      // Last: the double stays.
      {"publications refusées",
       [&](uint32_t) { Remplacer<IServicePublication, TPublicationsEnEchec>(E); },
       "refusé par le double"},
  };
  int k = 0;
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t r = Creer(u"Gardé" + std::u16string(U(std::to_string(k++))), u"3 rue", u"0601");
    Peupler(r);
    // Read before Preparer, which may replace it. The meetings come before the publications in the
    // deletion, so if the refusing links stayed in place the second case would stop there and miss
    // its own refusal.
    const IPtr<IProxyServiceInvocable> LLiensReels =
        E.Proxies.GetProxy(IServiceRelationRencontreResponsable::IID);
    c.Preparer(r);
    const TypeResponsable LRecord = B()->XiResponsable()->Article(r);
    // Taken after Preparer, so the comparison starts from the exact state that the deletion meets.
    const auto LAvant = CeQuiNomme(r);
    const int32_t LCoordonnees = B()->XiCoordonnees()->NbArticles();
    const int32_t LLogins = B()->XiAuthentifiant()->NbArticles();
    EXPECT_EQ(Refus([&] { S->Supprimer(r); }), c.Message);
    // By the time either refusal comes, earlier steps have already removed rows. Equal counts show
    // that these are back, not merely that the last step did nothing.
    EXPECT_EQ(CeQuiNomme(r), LAvant);
    EXPECT_EQ(B()->XiCoordonnees()->NbArticles(), LCoordonnees);
    EXPECT_EQ(B()->XiAuthentifiant()->NbArticles(), LLogins);
    // The letter had to get its target number back as well: a changed field, which no row count
    // would show.
    EXPECT_EQ(B()->XiLettreEnvoyee()->Article(Lettre).NumeroCible, r);
    EXPECT_EQ(B()->XiResponsable()->Article(r).NumeroCoordonnees, LRecord.NumeroCoordonnees);
    E.Proxies.SetProxy(IServiceRelationRencontreResponsable::IID, LLiensReels);
  }
}

// The cancelling policy undoes the whole array for one failure; the
// continuing one keeps the others' deletions.
TEST_F(ResponsablesRoles, SupprimerTableauSelonLOption) {
  // Only the second responsible has a publication, and publications refuse
  // to go.
  Remplacer<IServicePublication, TPublicationsEnEchec>(E);
  // The prefix keeps the names of the two scenes apart. The double refuses every call, so the
  // first and third responsibles can go only because the deletion does not call it for someone
  // without publications.
  auto Scene = [&](int i) {
    const std::u16string p = u"T" + std::u16string(U(std::to_string(i)));
    std::vector<uint32_t> l = {Creer(p + u"a"), Creer(p + u"b"), Creer(p + u"c")};
    Peupler(l[1]);
    return l;
  };
  const std::vector<uint32_t> a = Scene(0);
  // The first responsible could be deleted without trouble, so finding it afterwards shows that
  // its deletion was undone when the second one failed.
  EXPECT_NE(Refus([&] { S->SupprimerTableau(a, OOT_AnnulerSiErreur); }), "(rien)");
  for (uint32_t n : a) EXPECT_TRUE(B()->XiResponsable()->ArticleExiste(n));
  // Beyond the row itself, the link removed early in the second one's own deletion is also back.
  EXPECT_EQ(CeQuiNomme(a[1])["relations"], 1u);

  const std::vector<uint32_t> c = Scene(1);
  // The failure is confined to the second responsible, whose row stays; the third is still handled
  // after it, and the report returned is not null.
  EXPECT_NE(S->SupprimerTableau(c, OOT_ContinuerSiErreur), nullptr);
  EXPECT_FALSE(B()->XiResponsable()->ArticleExiste(c[0]));
  EXPECT_TRUE(B()->XiResponsable()->ArticleExiste(c[1]));
  EXPECT_FALSE(B()->XiResponsable()->ArticleExiste(c[2]));
}

TEST_F(ResponsablesRoles, SupprimerNonDeleguesSansEleve) {
  // One responsible for each way through the rule: being a delegate is enough to stay, and so is
  // having a pupil, here with rank 0. Only the one with neither goes.
  const uint32_t LIsole = Creer(u"Isolé"), LDelegue = Creer(u"Délégué"), LParent = Creer(u"Parent");
  S->ModifierEstDelegue(LDelegue, true);
  Relier(Eleve(), LParent, 0);
  S->SupprimerNonDeleguesSansEleve(OOT_AnnulerSiErreur);
  EXPECT_FALSE(B()->XiResponsable()->ArticleExiste(LIsole));
  EXPECT_TRUE(B()->XiResponsable()->ArticleExiste(LDelegue));
  EXPECT_TRUE(B()->XiResponsable()->ArticleExiste(LParent));
}

// A deletion is an administrator's; an unknown responsible refused.
TEST_F(ResponsablesRoles, DroitsDeLaSuppression) {
  const uint32_t r = Creer(u"Distant");
  // Read while the row exists: the remote calls below name the responsible by Ident, the local one
  // by number.
  const uint32_t i = B()->XiResponsable()->GetIdent(r);
  {
    essai_structure::TAppelantDistant<IServiceResponsable> c(E, DeclarationServiceResponsable(),
                                                             TConnexion::Modification);
    EXPECT_NE(Refus([&] { c->Supprimer(i); }).find("refusé"), std::string::npos);
    // The same connection may change the delegate status, so the refusal above concerns the
    // deletion and not the connection as a whole.
    c->ChangerStatutDelegue(i, true, false);
    EXPECT_TRUE(B()->XiResponsable()->Article(r).EstDelegue);
  }
  // A local call with a number that no row has. The refusal is compared whole, and the real
  // responsible is still there for the deletion that follows.
  EXPECT_EQ(Refus([&] { S->Supprimer(r + 1000); }), "Article inexistant");
  essai_structure::TAppelantDistant<IServiceResponsable> c(E, DeclarationServiceResponsable(),
                                                           TConnexion::Administrateur);
  // Same Ident and same call as the one refused earlier; only the connection kind has changed.
  c->Supprimer(i);
  EXPECT_FALSE(B()->XiResponsable()->ArticleExiste(r));
}

}  // namespace
}  // namespace essai_responsables
}  // namespace tessaron
