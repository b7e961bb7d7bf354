// The stored forms of holidays, labels, subjects and course memos: the texts
// and origins by country, the hour texts, the choice of forms, the older
// subject layout, the creators of course labels, hour labels and the empty
// subject, the course memos' references and the holidays' year domain.
// Also the tests' services that FormesScoMatieresProfesseursEssai.h declares.
#include <gtest/gtest.h>

#include <cmath>

#include "essais/ReglagesEssai.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Flux.h"
#include "school/forms/people/FormesScoProfesseurs.h"
#include "school/forms/structure/FormesScoMatieres.h"
#include "school/forms/tests/FormesScoMatieresProfesseursEssai.h"
#include "school/forms/timetable/FormesScoMemosPublications.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_RelationProfesseurEtablissementVS.h"
#include "school/interfaces/structure/ServiceSco_LibelleHoraire.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/structure/ServiceSco_MetaMatiere.h"
#include "school/interfaces/structure/ServiceSco_Ville.h"
#include "school/interfaces/timetable/ServiceSco_LibelleCours.h"
#include "school/queries/core/RequetesDomaines.h"

namespace tessaron::formes_mp {

namespace {

// Answers service calls locally, noting each call in a shared journal and, where a test needs the
// row, writing it straight to the base's tables. TServicesMP wraps these services in proxies and
// hooks their list onto a base. The tests then load or write articles through the forms that a
// version and product select, run the creators of initial articles, and compare tables, journal
// and error trees. Services have to be hooked on before Nouvelle() or TraiterArticlesInitiaux(),
// since those call them. Base and journal are held as plain pointers, so both must outlive the
// services.
class TServiceMP : public TObjetInterfacable {
 public:
  TS_CLASSE(TServiceMP, TObjetInterfacable)
  TServiceMP(TBaseXiSco* ABase, TJournalMP* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}

 protected:
  TBaseXiSco* B;
  TJournalMP* J;
};

class TServiceLibelleCoursMP : public TServiceMP, public TNonApplicable_IServiceLibelleCours {
 public:
  TS_CLASSE(TServiceLibelleCoursMP, TServiceMP)
  TS_INTERFACES(IServiceLibelleCours)
  using TServiceMP::TServiceMP;
  // Fills a default record and sets the label alone. The call is noted before the row is written,
  // as in the other services here, so a call that the journal refuses leaves no row behind.
  void Creer(const UString& ALibelle, uint32_t& ANumeroCree) override {
    J->Noter("LibelleCours.Creer " + VersUtf8(ALibelle));
    TypeLibelleCours r;
    B->XiLibelleCours()->ValeursParDefaut(r);
    r.Libelle = ALibelle;
    ANumeroCree = B->XiLibelleCours()->CreerArticle(r);
  }
};

class TServiceLibelleHoraireMP : public TServiceMP, public TNonApplicable_IServiceLibelleHoraire {
 public:
  TS_CLASSE(TServiceLibelleHoraireMP, TServiceMP)
  TS_INTERFACES(IServiceLibelleHoraire)
  using TServiceMP::TServiceMP;
  // Notes the time in whole minutes so that tests can compare plain text: 8h is 1/3 of a day, and
  // 1/3 * 1440 gives "480". lround absorbs the error of the binary fraction, which a plain cast
  // could turn into 479.
  void InitialiserParDefaut(TDateTime AHoraire) override {
    J->Noter("LibelleHoraire.InitialiserParDefaut " +
             std::to_string(std::lround(AHoraire.Valeur * 1440)));
    TypeLibelleHoraire r;
    B->XiLibelleHoraire()->ValeursParDefaut(r);
    r.Horaire = AHoraire;
    B->XiLibelleHoraire()->CreerArticle(r);
  }
};

class TServiceMatiereMP : public TServiceMP, public TNonApplicable_IServiceMatiere {
 public:
  TS_CLASSE(TServiceMatiereMP, TServiceMP)
  TS_INTERFACES(IServiceMatiere)
  using TServiceMP::TServiceMP;
  // The two flags reach the journal but not the record. Each adds its word only when true, so the
  // expected text "Matiere.Creer [][] 0 12632256" also proves that both were false.
  void Creer(const UString& ALibelle, const UString& ACode, uint32_t AMeta, int32_t ACouleur,
             bool ASousMatieres, bool AContraintes, uint32_t& ANumeroCree) override {
    J->Noter("Matiere.Creer [" + VersUtf8(ALibelle) + "][" + VersUtf8(ACode) + "] " + N(AMeta) +
             " " + std::to_string(ACouleur) + (ASousMatieres ? " sous-matieres" : "") +
             (AContraintes ? " contraintes" : ""));
    TypeMatiere r;
    B->XiMatiere()->ValeursParDefaut(r);
    r.Libelle = ALibelle;
    r.Code = ACode;
    r.NumeroMetaMatiere = AMeta;
    r.CouleurMatiere = ACouleur;
    ANumeroCree = B->XiMatiere()->CreerArticle(r);
  }
};

class TServiceMetaMatiereMP : public TServiceMP, public TNonApplicable_IServiceMetaMatiere {
 public:
  TS_CLASSE(TServiceMetaMatiereMP, TServiceMP)
  TS_INTERFACES(IServiceMetaMatiere)
  using TServiceMP::TServiceMP;
  // Creates the meta-subject at the first call and gives back the same number afterwards. Zero
  // means not created yet. NonDesignee must be set before any call, as it is read without a check.
  void ChercherOuCreerNonDesignee(uint32_t& ANumeroCree) override {
    J->Noter("MetaMatiere.ChercherOuCreerNonDesignee");
    if (*NonDesignee == 0) {
      TypeMetaMatiere r;
      B->XiMetaMatiere()->ValeursParDefaut(r);
      r.Libelle = u"NON DESIGNEE";
      *NonDesignee = B->XiMetaMatiere()->CreerArticle(r);
    }
    ANumeroCree = *NonDesignee;
  }
  // Points into the TServicesMP that registered this service, which lets a test read the number
  // without asking the service.
  uint32_t* NonDesignee = nullptr;
};

class TServiceProfesseurMP : public TServiceMP, public TNonApplicable_IServiceProfesseur {
 public:
  TS_CLASSE(TServiceProfesseurMP, TServiceMP)
  TS_INTERFACES(IServiceProfesseur)
  using TServiceMP::TServiceMP;
  // Stores the name, first name, number of occurrences and preferred subject. The unnamed
  // parameters are ignored, so a test can't find their values in the table or in the journal.
  void CreerAvecInfosCompletAvecAuthEtContraintesDef(
      const UString& ANom, const UString& APrenom, const UString&, const UString&,
      int32_t ANombreDoccurences, uint32_t, const UString&, uint32_t, const TypeDuree&,
      const TypeDuree&, const TypeDuree&, const TypeDuree&, bool, uint32_t, TDateTime, uint32_t,
      const UString&, const UString&, const UString&, TDateTime, double, uint32_t,
      uint32_t ANumeroMatierePref, uint32_t, uint32_t, const UString&, uint32_t, uint32_t, uint32_t,
      uint32_t, uint32_t, uint32_t, uint32_t, const TypeSupport&, TDateTime, TDateTime, TDateTime,
      uint32_t, const UString&, const UString&, bool, const UString&, TDateTime,
      const TypeTableauTentativeConnexionCompte&, bool, bool, uint32_t& ANumeroCree) override {
    J->Noter("Professeur.Creer [" + VersUtf8(ANom) + "][" + VersUtf8(APrenom) + "] " +
             std::to_string(ANombreDoccurences));
    TypeProfesseur r;
    B->XiProfesseur()->ValeursParDefaut(r);
    r.Nom = ANom;
    r.Prenom = APrenom;
    r.NombreDOccurences = ANombreDoccurences;
    r.NumeroMatierePref = ANumeroMatierePref;
    r.EstExtrait = true;  // the creator puts back the table's default
    // Has to come before CreerArticle, which stores the record as it then stands.
    Cibles.Completer(r);
    ANumeroCree = B->XiProfesseur()->CreerArticle(r);
  }
  // Stores nothing: the journal line is the whole result, and the number returned is a constant 1.
  // The contribution is noted in rounded hundredths, so 1.5 reads "150". The teacher must already
  // be in the table, because the line shows the name and not the number.
  void AjouterDiscipline(uint32_t AProfesseur, uint32_t ADiscipline, const TypeDuree& AApport,
                         uint32_t& ANumeroCree) override {
    J->Noter("Professeur.AjouterDiscipline " +
             VersUtf8(B->XiProfesseur()->Article(AProfesseur).Nom) + " " + N(ADiscipline) + " " +
             std::to_string(std::lround(AApport.FValeur * 100)));
    ANumeroCree = 1;
  }
  // The journal line gives the teacher's name and the mask flag, while the password goes to a
  // field of its own. A second call overwrites it, so a test sees the last one.
  void ModifierMotDePasseTulvanex(uint32_t AProfesseur, const TypeMotDePasseChiffre& AMotDePasse,
                                  bool AMasquer) override {
    J->Noter("Professeur.ModifierMotDePasseTulvanex " +
             VersUtf8(B->XiProfesseur()->Article(AProfesseur).Nom) + (AMasquer ? " masque" : ""));
    J->MotDePasse = AMotDePasse;
  }
  // Can be built from B because the inherited constructor sets the base class part before this
  // member is initialised.
  TCiblesProfesseurMP Cibles{B};
};

class TServiceVilleMP : public TServiceMP, public TNonApplicable_IServiceVille {
 public:
  TS_CLASSE(TServiceVilleMP, TServiceMP)
  TS_INTERFACES(IServiceVille)
  using TServiceMP::TServiceMP;
  void Creer(const UString& ALibelle, uint32_t ADepartement, uint32_t& ANumero) override {
    J->Noter("Ville.Creer " + VersUtf8(ALibelle) + " " + N(ADepartement));
    TypeVille r;
    B->XiVille()->ValeursParDefaut(r);
    r.Libelle = ALibelle;
    r.NumeroDepartement = ADepartement;
    ANumero = B->XiVille()->CreerArticle(r);
  }
};

class TServiceEtablissementVSMP : public TServiceMP,
                                  public TNonApplicable_IServiceRelationProfesseurEtablissementVS {
 public:
  TS_CLASSE(TServiceEtablissementVSMP, TServiceMP)
  TS_INTERFACES(IServiceRelationProfesseurEtablissementVS)
  using TServiceMP::TServiceMP;
  // No relation is stored. The constant 1 merely tells the caller that a number came back, so
  // tests must look at the journal for this service.
  void Creer(uint32_t AProfesseur, uint32_t AEtablissement, uint32_t& ANumeroCree) override {
    J->Noter("EtablissementVS.Creer " + VersUtf8(B->XiProfesseur()->Article(AProfesseur).Nom) +
             " " + N(AEtablissement));
    ANumeroCree = 1;
  }
};

// Carries a service object to the list of proxies. Invoquer is empty, so a call passed as
// serialised bytes would have no effect: the service has to be reached as an object.
class TProxyMP : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyMP, TProxyServiceInvocable)
  explicit TProxyMP(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

}  // namespace

// Registers one object per interface, all writing to the same Journal, and hooks the list onto the
// base once it is complete. The base keeps the address of the member Proxies, so this object must
// stay where it is for as long as it is hooked on.
TServicesMP::TServicesMP(TBaseXiSco* ABase) : FBase(ABase) {
  const auto Inscrire = [&]<class I, class S>(I*, S*) {
    InscrireObjet(I::IID, IPtr<IInterface>(static_cast<I*>(Nouveau<S>(ABase, &Journal).get())));
  };
  Inscrire(static_cast<IServiceLibelleCours*>(nullptr),
           static_cast<TServiceLibelleCoursMP*>(nullptr));
  Inscrire(static_cast<IServiceLibelleHoraire*>(nullptr),
           static_cast<TServiceLibelleHoraireMP*>(nullptr));
  Inscrire(static_cast<IServiceMatiere*>(nullptr), static_cast<TServiceMatiereMP*>(nullptr));
  // Built by hand, unlike the others, because it needs the address of MetaNonDesignee before its
  // first call.
  auto m = Nouveau<TServiceMetaMatiereMP>(ABase, &Journal);
  m->NonDesignee = &MetaNonDesignee;
  InscrireObjet(IServiceMetaMatiere::IID,
                IPtr<IInterface>(static_cast<IServiceMetaMatiere*>(m.get())));
  Inscrire(static_cast<IServiceProfesseur*>(nullptr), static_cast<TServiceProfesseurMP*>(nullptr));
  Inscrire(static_cast<IServiceVille*>(nullptr), static_cast<TServiceVilleMP*>(nullptr));
  Inscrire(static_cast<IServiceRelationProfesseurEtablissementVS*>(nullptr),
           static_cast<TServiceEtablissementVSMP*>(nullptr));
  TSetupBaseXi::SetListeProxies(ABase, &Proxies);
}

TServicesMP::~TServicesMP() {
  // Unhooks the list before Proxies is destroyed. The tests declare the base first, so it outlives
  // this object and would otherwise keep a pointer to a dead list.
  TSetupBaseXi::SetListeProxies(FBase, nullptr);
}

// The proxy is filled before it joins the list, so the list holds no proxy without a service.
void TServicesMP::InscrireObjet(const TGUID& AGuid, const IPtr<IInterface>& AService) {
  IPtr<IProxyServiceInvocable> p = Nouveau<TProxyMP>(AGuid);
  p->SetService(AService);
  Proxies.AjouterProxy(p);
}

}  // namespace tessaron::formes_mp

// --- Tests.

namespace tessaron {
namespace formes_mp {
using namespace essai;

// --- Texts and rules by country: every country in one build.

TEST(TextesPaysMP, OriginesDesMatieresEtDesProfesseursParPays) {
  using P = TypePaysDistribution;
  struct TCas {
    P Pays;
    const char16_t* NonDesignee;
    const char16_t* Reservation;
    const char16_t* Professeur;
  };
  // Belgium, Switzerland and Morocco share the French texts. Germany mixes: its subject text is
  // French while the other two are German, so the texts can't be chosen by one language per
  // country.
  const TCas LCas[] = {
      {P::FRANCE, u"Matière non désignée", u"Réservation de salle", u"- Non encore désigné -"},
      {P::BELGIQUE, u"Matière non désignée", u"Réservation de salle", u"- Non encore désigné -"},
      {P::SUISSE, u"Matière non désignée", u"Réservation de salle", u"- Non encore désigné -"},
      {P::MAROC, u"Matière non désignée", u"Réservation de salle", u"- Non encore désigné -"},
      {P::ITALIE, u"Materia non assegnata", u"Prenotazione di un'aula",
       u"- Non ancora assegnato -"},
      {P::PAYSBAS, u"Vak niet toegekend", u"Reservatie lokaal", u"- Nog niet aangeduid -"},
      {P::ALLEMAGNE, u"Matière non désignée", u"Raumreservieren", u"- Noch nicht bezeichnet -"},
      {P::ANGLETERRE, u"Subject not indicated", u"Room reservation", u"- Not yet assigned -"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(static_cast<int>(c.Pays));
    EXPECT_EQ(TexteMatiereNonDesignee(c.Pays), c.NonDesignee);
    EXPECT_EQ(TexteReservationSalle(c.Pays), c.Reservation);
    EXPECT_EQ(TexteProfesseurNonDesigne(c.Pays), c.Professeur);
    // Folds ASCII letters only: "Matière" becomes "MATIèRE" with its accent in lower case, and so
    // it still matches the stored text.
    const UString LMaj = MajusculesAscii(c.NonDesignee);
    EXPECT_EQ(OrigineMatiereAvant24(LMaj, u"X", false, false, c.Pays), OCMa_Util_NonDesignee);
    // The label is the same as just above, and the third argument alone makes it a user's subject.
    // The fourth does the same for the room reservation text below.
    EXPECT_EQ(OrigineMatiereAvant24(LMaj, u"X", true, false, c.Pays), OCMa_Utilisateur);
    EXPECT_EQ(OrigineMatiereAvant24(MinusculesAscii(c.Reservation), u"", false, false, c.Pays),
              OCMa_Util_ReservationSalle);
    EXPECT_EQ(OrigineMatiereAvant24(c.Reservation, u"", false, true, c.Pays), OCMa_Utilisateur);
    // Teachers' names are compared without the blanks around them, here a space and a tab before
    // and two spaces after. Subjects' labels are not: a trailing space is enough to make one a
    // user's.
    EXPECT_EQ(OrigineProfesseurAvant24(u" \t" + MinusculesAscii(c.Professeur) + u"  ", c.Pays),
              OCPr_Pre_NonDesigne);
    EXPECT_EQ(OrigineProfesseurAvant24(u"Durand", c.Pays), OCPr_Utilisateur);
  }
  // Another country's text is a user's.
  EXPECT_EQ(OrigineMatiereAvant24(u"Subject not indicated", u"", false, false, P::FRANCE),
            OCMa_Utilisateur);
  EXPECT_EQ(OrigineProfesseurAvant24(u"- Not yet assigned -", P::FRANCE), OCPr_Utilisateur);
}

TEST(TextesPaysMP, OriginesLimites) {
  struct TCas {
    const char16_t* Libelle;
    const char16_t* Code;
    TypeOrigineCreationMatiere Attendue;
  };
  // An empty subject needs both label and code empty: the code "MAT" alone makes it a user's, and
  // so does a label of one space.
  const TCas LCas[] = {
      {u"", u"", OCMa_Vide},
      {u"", u"MAT", OCMa_Utilisateur},
      {u" ", u"", OCMa_Utilisateur},
      {u"matière non désignée", u"", OCMa_Util_NonDesignee},
      // Only ASCII letters fold: an accented capital does not match.
      {u"MATIÈRE NON DÉSIGNÉE", u"", OCMa_Utilisateur},
      {u"Matière non désignée ", u"", OCMa_Utilisateur},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Libelle));
    EXPECT_EQ(OrigineMatiereAvant24(c.Libelle, c.Code, false, false, TypePaysDistribution::FRANCE),
              c.Attendue);
  }
  EXPECT_EQ(OrigineProfesseurAvant24(u"", TypePaysDistribution::FRANCE), OCPr_Vide);
  // Blanks and line ends are stripped first, so this name counts as empty. Inner spaces do count:
  // the next case lacks those beside the dashes and no longer matches.
  EXPECT_EQ(OrigineProfesseurAvant24(u" \r\n ", TypePaysDistribution::FRANCE), OCPr_Vide);
  EXPECT_EQ(OrigineProfesseurAvant24(u"-Non encore désigné-", TypePaysDistribution::FRANCE),
            OCPr_Utilisateur);
}

TEST(StrHoraireMP, HeuresArrondiesALaMilliseconde) {
  struct TCas {
    double Horaire;
    const char16_t* Texte;
  };
  // The third case is 0.4 ms short of 8h. Rounded to the millisecond it is 08h00, where cutting
  // off the fraction would show 07h59. 45000.75 keeps its 0.75 of a day, which is 18h, and a value
  // that is not a number reads as midnight.
  const TCas LCas[] = {
      {0.5, u"12h00"},
      {1.0 / 3.0, u"08h00"},
      {8.0 / 24 - 0.4 / 86400000, u"08h00"},  // under half a millisecond short
      {(8 * 60 + 29) / 1440.0, u"08h29"},
      {0, u"00h00"},
      {45000.75, u"18h00"},  // the date part is ignored
      {std::nan(""), u"00h00"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Horaire);
    EXPECT_EQ(StrHoraireStocke(TDateTime(c.Horaire)), c.Texte);
  }
}

// --- The forms chosen by version and product.

TEST(DeclarationsMP, FormesChoisiesParVersionEtProduit) {
  struct TCas {
    const TDeclarationTableStockee& Declaration;
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    const TClasse* Forme;  // none: not stored
  };
  // The cases sit on both sides of the limits. Subjects are absent at 19.0, use the older form at
  // 23.9 and the current one at 24.0. The product counts too: at 21.0 course memos are absent for
  // PCV_NEBRIX but stored for PCV_KIV, and a teacher at 12.0 for PCV_MALVERO takes the same form
  // as one at 20.5 for PCV_NEBRIX.
  const TCas LCas[] = {
      {DeclarationMatiere(), {23, 9, 0, 0}, PCV_NEBRIX, &TNetMatiereAvant2400::ClasseStatique()},
      {DeclarationMatiere(), {23, 9, 0, 0}, PCV_KIV, &TNetMatiereAvant2400::ClasseStatique()},
      {DeclarationMatiere(), {24, 0, 0, 0}, PCV_NEBRIX, &TNetMatiere::ClasseStatique()},
      {DeclarationMatiere(), {19, 0, 0, 0}, PCV_NEBRIX, nullptr},
      {DeclarationProfesseur(),
       {20, 5, 0, 0},
       PCV_NEBRIX,
       &TNetProfesseurAvant21::ClasseStatique()},
      {DeclarationProfesseur(),
       {21, 3, 0, 0},
       PCV_NEBRIX,
       &TNetProfesseurAvant22::ClasseStatique()},
      {DeclarationProfesseur(),
       {22, 0, 0, 0},
       PCV_NEBRIX,
       &TNetProfesseurAvant23::ClasseStatique()},
      {DeclarationProfesseur(),
       {23, 0, 0, 0},
       PCV_NEBRIX,
       &TNetProfesseurAvant2400::ClasseStatique()},
      {DeclarationProfesseur(), {24, 0, 0, 0}, PCV_NEBRIX, &TNetProfesseur::ClasseStatique()},
      {DeclarationProfesseur(),
       {12, 0, 0, 0},
       PCV_MALVERO,
       &TNetProfesseurAvant21::ClasseStatique()},
      {DeclarationProfesseurGEP(),
       {23, 0, 0, 0},
       PCV_MALVERO,
       &TNetProfesseurGEPAvant2400::ClasseStatique()},
      {DeclarationProfesseurGEP(), {11, 0, 0, 0}, PCV_MALVERO, nullptr},
      {DeclarationLibelleHoraire(), {23, 9, 0, 0}, PCV_KIV, nullptr},
      {DeclarationLibelleHoraire(), {24, 0, 0, 0}, PCV_QT, &TNetLibelleHoraire::ClasseStatique()},
      {DeclarationMemoCours(), {21, 0, 0, 0}, PCV_NEBRIX, nullptr},
      {DeclarationMemoCours(), {21, 0, 0, 0}, PCV_KIV, &TNetMemoCours::ClasseStatique()},
      {DeclarationPreselectionSemaine(),
       {22, 0, 0, 0},
       PCV_NEBRIX,
       &TNetPreselectionSemaine::ClasseStatique()},
      {DeclarationPrecisionDroit(), {19, 0, 0, 0}, PCV_QT, nullptr},
      {DeclarationPrecisionDroit(), {19, 0, 0, 0}, PCV_CSTEST, nullptr},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Declaration.Nom) + " " + VersUtf8(c.Version.EnChaine()));
    // A new base for each case, holding the one declaration, since the forms depend on the version
    // and product given to Instancier.
    TBaseFormesScoEssai b({&c.Declaration});
    b.Instancier(c.Version, c.Produit);
    TNetXi* f = b.Net->GetNetTableParNom(c.Declaration.Nom);
    if (!c.Forme) {
      EXPECT_EQ(f, nullptr);
      continue;
    }
    ASSERT_NE(f, nullptr);
    // Compares the addresses of the class objects, so a form derived from the expected one would
    // fail.
    EXPECT_EQ(&f->Classe(), c.Forme);
  }
}

TEST(DeclarationsMP, ActionsDesFormesAnciennesDesProfesseurs) {
  struct TCas {
    TypeVersion Version;
    bool EtablissementVS, Discipline;
  };
  // The establishment action stops at 22, just as the field IdentEtablissementVS is found in the
  // layouts before 22 and not after. The discipline action is there for all four versions.
  const TCas LCas[] = {{{20, 5, 0, 0}, true, true},
                       {{21, 9, 0, 0}, true, true},
                       {{22, 1, 0, 0}, false, true},
                       {{23, 0, 0, 0}, false, true}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Version.EnChaine()));
    TBaseFormesScoEssai b({&DeclarationProfesseur()});
    b.Instancier(c.Version, PCV_NEBRIX);
    // The older teacher forms share this base class, so one cast serves the four versions. It
    // gives null if the version picked a form outside that family.
    auto* f = dynamic_cast<TNetProfesseurAncien_*>(b.Net->GetNetTableParNom(u"PROFESSEUR"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ActionEtablissementVS() != nullptr, c.EtablissementVS);
    EXPECT_EQ(f->ActionDiscipline() != nullptr, c.Discipline);
  }
}

// The stored fields of the teachers' layouts, in the file's order.
TEST(DeclarationsMP, OrdreDesChampsStockesDesProfesseurs) {
  // The current layout is the starting point, and each older one is derived from the next newer
  // one, going back in time. The order matters as much as the names, because the comparisons are
  // between whole lists.
  const std::vector<std::string> LCourant = {"Ident",
                                             "OrigineCreation",
                                             "Nom",
                                             "Prenom",
                                             "AbreviationNom",
                                             "Infos",
                                             "NombreDOccurences",
                                             "IdentCivilite",
                                             "IdentDiscipline",
                                             "NumeroIndividu",
                                             "QuotiteAnnuelle",
                                             "QuotiteService",
                                             "QuotiteServiceRendu",
                                             "MaxHeuresServices",
                                             "IdentStatut",
                                             "IdentSallePreferentielle",
                                             "RemplacantPotentiel",
                                             "NombreHeuresP1",
                                             "DateNaissance",
                                             "IdentVilleNaissance",
                                             "Diplome",
                                             "Commentaire",
                                             "NumeroInsee",
                                             "DateEntreeEchelon",
                                             "NoteInspection",
                                             "IdentInspecteur",
                                             "IdentMatierePref",
                                             "IdentAutorisation",
                                             "IdentContraintes",
                                             "IdentCoordonnees",
                                             "IdentVoviVev",
                                             "IdentAuthentifiant",
                                             "IdentAuthentifiantENT",
                                             "IdentAuthentifiantTulvanex",
                                             "IdentAuthentifiantCAS",
                                             "IdentAuthentifiantIManuel",
                                             "IdentAuthentifiantImportENT",
                                             "NomJeuneFille",
                                             "IdentGrade",
                                             "EchelonGrade",
                                             "IdentModaliteAffectation",
                                             "IdentModaliteService",
                                             "IdentFonctionProf",
                                             "IdentNatureSupport",
                                             "IdentDisciplineRecrut",
                                             "Support",
                                             "DateGrade",
                                             "DateAffectation",
                                             "DateInspection",
                                             "NumeroGeneration",
                                             "NUMEN",
                                             "ParametresInternet",
                                             "ConsultationCDTAutorisee",
                                             "CodeProfesseur",
                                             "DateDerniereTentativeAuthentification",
                                             "TentativeConnexionCompteAvecEchec",
                                             "DestinataireInfosGenerales",
                                             "DestinataireInfosParent",
                                             "IdentFichierExternePhoto",
                                             "IDNathan"};
  // Takes the list by value, so the caller's stays whole for the next step. A name that isn't in
  // the list is passed over in silence; the comparison of the lists is what would show a misspelt
  // one.
  const auto Sans = [](std::vector<std::string> v, std::initializer_list<const char*> AChamps) {
    for (const char* c : AChamps) std::erase(v, c);
    return v;
  };
  const auto Noms = [](const TInfoType* t) {
    std::vector<std::string> r;
    for (const auto& c : t->Champs) r.push_back(VersUtf8(c.Nom));
    return r;
  };
  // The counts going back are 60 fields now, 59 before 24, 56 before 23, 55 before 22 and 54
  // before 21.
  const std::vector<std::string> L2400 = Sans(LCourant, {"OrigineCreation"});
  const std::vector<std::string> L23 =
      Sans(L2400, {"IdentAuthentifiantIManuel", "IdentAuthentifiantImportENT", "IDNathan"});
  std::vector<std::string> L22 =
      Sans(L23, {"IdentSallePreferentielle", "IdentFichierExternePhoto"});
  // Before 22 the establishment was a field of the teacher, placed just before the comment. Two
  // fields go and this one comes, hence 55 from 56.
  L22.insert(std::find(L22.begin(), L22.end(), "Commentaire"), "IdentEtablissementVS");
  // The statement after this one renames the birthplace field in place, keeping its position. It
  // writes through the result of find without a check, so IdentVilleNaissance must still be in the
  // list.
  std::vector<std::string> L21 = Sans(L22, {"IdentVoviVev"});
  *std::find(L21.begin(), L21.end(), "IdentVilleNaissance") = "LieuNaissance";
  EXPECT_EQ(LCourant.size(), 60u);
  EXPECT_EQ(Noms(InfoType<TypeNetProfesseur>()), LCourant);
  EXPECT_EQ(Noms(InfoType<TypeNetProfesseurAvant2400>()), L2400);
  EXPECT_EQ(Noms(InfoType<TypeNetProfesseurAvant23>()), L23);
  EXPECT_EQ(Noms(InfoType<TypeNetProfesseurAvant22>()), L22);
  EXPECT_EQ(Noms(InfoType<TypeNetProfesseurAvant21>()), L21);
}

// --- Conversions of one article.

class FormesMP : public ::testing::Test {
 protected:
  // Nouvelle() runs in the body, once Services is hooked on, because it creates initial articles
  // by calling the services.
  FormesMP() : Services(b.Xi()) { b.Nouvelle(); }
  // EXPECT_NE records the failure but still returns the null pointer, so callers must test the
  // result before using it.
  template <class TForme>
  TForme* Forme(const char16_t* ANom) {
    auto* f = b.Forme<TForme>(ANom);
    EXPECT_NE(f, nullptr) << VersUtf8(ANom);
    return f;
  }
  // Writes one article through the form into memory and returns the bytes. The stream is declared
  // before the formatter that points to it, so it is destroyed after it.
  template <class T, class TNet>
  std::vector<uint8_t> Octets(TNetXi* AForme, const T& AMemoire) {
    TMemoryStream LFlux;
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    AForme->EcrireArticleVers(f.get(), &AMemoire);
    return LFlux.Octets();
  }

  // Must stay before Services: members are built in this order, and Services needs the base both
  // when it is built and when its destructor unhooks the list.
  TBaseFormesScoEssai b;
  TServicesMP Services;
};

TEST_F(FormesMP, LibelleHoraireLuAvecSonTexteEtEcritSansLui) {
  auto* f = Forme<TNetLibelleHoraire>(u"LIBELLEHORAIRE");
  ASSERT_NE(f, nullptr);
  TypeNetLibelleHoraire s;
  s.Ident = 4;
  s.PlaceDansJour = 2;
  s.PositionPlage = H_Fin;
  s.Horaire = 0.5;
  s.AffichageImpression = true;
  TypeLibelleHoraire m;
  IPtr<IErreur> e;
  // The stored record has no text for the hour: reading works it out from Horaire, so 0.5 of a day
  // gives "12h00".
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.StrHoraire, u"12h00");
  EXPECT_EQ(m.PositionPlage, H_Fin);
  EXPECT_TRUE(m.AffichageImpression);
  // 4 + 4 + 1 + 8 + 1 + 1 bytes: the text is not stored.
  m.StrHoraire = u"texte non stocké";
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // own arguments.
  EXPECT_EQ((Octets<TypeLibelleHoraire, TypeNetLibelleHoraire>(f, m).size()), 19u);
}

TEST(MemoCoursMP, MemoDUnCoursSupprime) {
  TBaseFormesScoEssai b({&DeclarationMemoCours()});
  b.Instancier(TypeVersion{24, 0, 5, 20}, PCV_NEBRIX);
  auto* f = b.Forme<TNetMemoCours>(u"MEMOCOURS");
  ASSERT_NE(f, nullptr);
  TypeCours c = b.Sco.CoursValide();
  const uint32_t LCours = b.Xi()->XiCours()->CreerArticle(c);
  // The file refers to a course by its Ident and memory by its number. The form translates between
  // them, so the test needs both values.
  const uint32_t LIdent = b.Xi()->XiCours()->GetIdent(LCours);
  TypeNetMemoCours s;
  s.Ident = 1;
  s.Libelle = u"à revoir";
  s.IdentCours = LIdent;
  TypeMemoCours m;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.NumeroCours, LCours);
  // Stored 0: no course, no error.
  s.IdentCours = 0;
  // m still holds LCours from the first reading, so the 0 below shows that the conversion clears
  // the field and doesn't just leave it alone.
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.NumeroCours, 0u);
  // The course deleted: none on reading, 0 on writing, each with its error.
  b.Xi()->XiCours()->Supprimer(LCours);
  s.IdentCours = LIdent;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_EQ(m.NumeroCours, 0u);
  // The outer line names the conversion and the indented one its cause. Reading reports the
  // missing course by its IDENT, writing by its Numero, since that is the reference each side
  // starts from.
  EXPECT_EQ(
      ArbreErreurs(e),
      "Erreur conversion déserialisation TXiMemoCours\n  Article inexistant TXiCours - IDENT = " +
          N(LIdent) + "\n");
  // Drops the reading error, so that the tree checked below can come from the writing alone.
  e = nullptr;
  m.NumeroCours = LCours;
  f->ConvertirEcriture(&m, f->Buffer(), e, 0, 1);
  EXPECT_EQ(static_cast<const TypeNetMemoCours*>(f->Buffer())->IdentCours, 0u);
  EXPECT_EQ(
      ArbreErreurs(e),
      "Erreur conversion sérialisation TXiMemoCours\n  Article inexistant TXiCours - Numero = " +
          N(LCours) + "\n");
}

// --- Creators.

TEST_F(FormesMP, LibellesDeCoursCreesUneFoisEtRepriseSelonLaCreation) {
  TXiLibelleCours* t = b.Xi()->XiLibelleCours();
  // Nouvelle() created the three labels through the service.
  EXPECT_EQ(Services.Journal.Filtrer("LibelleCours.Creer").size(), 3u);
  EXPECT_NE(t->GetNumeroStd(OCLC_Pre_TP), 0u);
  EXPECT_EQ(t->ChercherParLibelle(u"Travaux pratiques"), t->GetNumeroStd(OCLC_Pre_TP));
  // A second pass with creation allowed finds the three labels already there and adds none.
  b.Xi()->TraiterArticlesInitiaux(&TXiLibelleCours::ClasseStatique(), false);
  EXPECT_EQ(t->NbArticles(), 3);
}

TEST(LibellesCoursMP, UnLibelleUtilisateurNEstReprisQueSiLaCreationEstPermise) {
  for (bool LRechercheSeule : {true, false}) {
    SCOPED_TRACE(LRechercheSeule);
    TBaseFormesScoEssai b({&DeclarationLibelleCours()});
    TServicesMP s(b.Xi());
    // Instancier adds no labels by itself: in the search-only round the user's label is still the
    // only one at the end.
    b.Instancier(TypeVersion{24, 0, 5, 20}, PCV_NEBRIX);
    TXiLibelleCours* t = b.Xi()->XiLibelleCours();
    TypeLibelleCours r;
    t->ValeursParDefaut(r);
    r.Libelle = u"Travaux pratiques";
    const uint32_t LUtilisateur = t->CreerArticle(r);
    b.Xi()->TraiterArticlesInitiaux(&TXiLibelleCours::ClasseStatique(), LRechercheSeule);
    // With creation allowed, the user's label takes the standard origin because its text matches.
    // In a search-only pass it stays a user's.
    EXPECT_EQ(t->Article(LUtilisateur).OrigineCreation,
              LRechercheSeule ? OCLC_Utilisateur : OCLC_Pre_TP);
    EXPECT_TRUE(s.Journal.Filtrer("LibelleCours.Creer Travaux pratiques").empty());
    // The adopted label stands for one of the three standard ones, so only two are created: 1 + 2
    // = 3. A search-only pass creates none and leaves 1.
    EXPECT_EQ(t->NbArticles(), LRechercheSeule ? 1 : 3);
  }
}

TEST(LibellesHorairesMP, UnFichierAvant24LesRemplitDepuis8hMemeEnRechercheSeule) {
  for (bool LRechercheSeule : {true, false}) {
    SCOPED_TRACE(LRechercheSeule);
    TBaseFormesScoEssai b({&DeclarationLibelleHoraire()});
    TServicesMP s(b.Xi());
    b.Instancier(TypeVersion{23, 4, 0, 0}, PCV_NEBRIX);
    // Version 23.4 has no form for this table, so nothing could be read from such a file. That is
    // why the labels are filled in even when the pass is search-only.
    EXPECT_EQ(b.Net->GetNetTableParNom(u"LIBELLEHORAIRE"), nullptr);
    b.Xi()->TraiterArticlesInitiaux(&TXiLibelleHoraire::ClasseStatique(), LRechercheSeule);
    // 480 minutes is 8h, and the single line shows that the service is called once per pass and
    // not once per label.
    EXPECT_EQ(s.Journal.Filtrer("LibelleHoraire"),
              std::vector<std::string>{"LibelleHoraire.InitialiserParDefaut 480"});
    // Not again once the table holds a label.
    b.Xi()->TraiterArticlesInitiaux(&TXiLibelleHoraire::ClasseStatique(), LRechercheSeule);
    EXPECT_EQ(s.Journal.Filtrer("LibelleHoraire").size(), 1u);
  }
}

// A function's static variable, so the lambda in the next test can reach it without a capture. It
// outlives each test and has to be cleared before use.
std::vector<UString>& TracesMP() {
  static std::vector<UString> t;
  return t;
}

TEST(LibellesHorairesMP, UnEchecDuServiceEstAvaleEtTrace) {
  std::vector<UString>& LTraces = TracesMP();
  LTraces.clear();
  {
    // Declared first in the block, so it is destroyed last and also covers the destruction of the
    // base and services. The traces are read after the block, once it has gone.
    essai::TSubstitutionGestionnaireAnomalie LAnomalies(
        [](const UString& t) { TracesMP().push_back(t); });
    TBaseFormesScoEssai b({&DeclarationLibelleHoraire()});
    TServicesMP s(b.Xi());
    // Has to be set before Nouvelle(), which is what calls the service.
    s.Journal.Echecs.insert("LibelleHoraire.InitialiserParDefaut");
    b.Nouvelle();
    EXPECT_EQ(b.Xi()->XiLibelleHoraire()->NbArticles(), 0);
  }
  ASSERT_EQ(LTraces.size(), 1u);
  // The trace gives the index of the initial article, its table's class and the text of the error,
  // which is how a maintainer can find the article that failed.
  EXPECT_EQ(LTraces[0], u"Article initial 0 de TXiLibelleHoraire : refusé");
}

// The empty subject: found by origin, else by empty label and code, else
// created; takes its origin only when creation is allowed; always designated.
class MatiereVideMP : public ::testing::Test {
 protected:
  // Uses Instancier and not Nouvelle(), so the subject table starts without an empty subject and
  // each test sets up its own case.
  MatiereVideMP() : b({&DeclarationMatiere()}), Services(b.Xi()) {
    b.Instancier(TypeVersion{24, 0, 5, 20}, PCV_NEBRIX);
    t = b.Xi()->XiMatiere();
  }
  // Writes to the table directly, so the journal stays empty and a failure set for the service
  // doesn't affect it. The code keeps the table's default, which the adoption test needs to be
  // empty.
  uint32_t Matiere(const char16_t* ALibelle,
                   TypeOrigineCreationMatiere AOrigine = OCMa_Utilisateur) {
    TypeMatiere r;
    t->ValeursParDefaut(r);
    r.Libelle = ALibelle;
    r.OrigineCreation = AOrigine;
    return t->CreerArticle(r);
  }
  // Each call uses a new manager, so whatever a second pass knows comes from the base and not from
  // the first manager.
  void Preparer(bool ARechercheSeule) {
    Nouveau<TGestionnaireArticlesInitiauxMatiere>(b.Xi())->PreparerArticlesInitiaux(
        ARechercheSeule);
  }
  TBaseFormesScoEssai b;
  TServicesMP Services;
  TXiMatiere* t = nullptr;
};

TEST_F(MatiereVideMP, TrouveeParSonOrigineSansChangement) {
  // The label is deliberately not empty: the origin alone must identify the subject, and the label
  // must come through unchanged.
  const uint32_t n = Matiere(u"x", OCMa_Vide);
  Preparer(false);
  EXPECT_EQ(t->NumeroMatiereVide(), n);
  EXPECT_EQ(t->Article(n).Libelle, u"x");
  EXPECT_TRUE(Services.Journal.Appels.empty());
  EXPECT_FALSE(t->PeutModifier(n));
  EXPECT_FALSE(t->PeutSupprimer(n));
}

TEST_F(MatiereVideMP, UneMatiereSansLibelleNiCodeEstRepriseSiLaCreationEstPermise) {
  const uint32_t n = Matiere(u"");
  // A search-only pass designates the subject but leaves its origin alone. The later pass with
  // creation allowed designates the same one and changes its origin to OCMa_Vide, without calling
  // the service.
  Preparer(true);
  EXPECT_EQ(t->NumeroMatiereVide(), n);
  EXPECT_EQ(t->Article(n).OrigineCreation, OCMa_Utilisateur);
  Preparer(false);
  EXPECT_EQ(t->NumeroMatiereVide(), n);
  EXPECT_EQ(t->Article(n).OrigineCreation, OCMa_Vide);
  EXPECT_TRUE(Services.Journal.Appels.empty());
}

TEST_F(MatiereVideMP, CreeeParLeServiceGriseSansSousMatieresNiContraintes) {
  Preparer(true);
  EXPECT_EQ(t->NumeroMatiereVide(), 0u);
  EXPECT_TRUE(Services.Journal.Appels.empty());
  Preparer(false);
  // 12632256 is 0xC0C0C0, three equal components, the grey of the test's name. No suffix follows
  // it, so neither sub-subjects nor constraints were asked for.
  EXPECT_EQ(Services.Journal.Appels, std::vector<std::string>{"Matiere.Creer [][] 0 12632256"});
  const uint32_t n = t->NumeroMatiereVide();
  ASSERT_NE(n, 0u);
  // The service above doesn't set this origin, so it has to be given outside it. Without it, the
  // next search by origin would miss the subject.
  EXPECT_EQ(t->Article(n).OrigineCreation, OCMa_Vide);
  EXPECT_FALSE(t->PeutModifier(n));
  // Shows that the lock is on the empty subject and not on the table. It also adds a row, which is
  // why the count at the end is 2.
  EXPECT_TRUE(t->PeutModifier(Matiere(u"Maths")));
  // Not twice.
  Preparer(false);
  EXPECT_EQ(Services.Journal.Appels.size(), 1u);
  EXPECT_EQ(t->NbArticles(), 2);
}

TEST_F(MatiereVideMP, UnEchecDuServiceNeLaisseAucuneMatiere) {
  {
    essai::TSubstitutionGestionnaireAnomalie LAnomalies([](const UString&) {});
    Services.Journal.Echecs.insert("Matiere.Creer");
    // Designates another subject first. The 0 expected below then shows that a failed creation
    // clears the old number and doesn't leave a stale one. The one row left is this subject.
    t->SetNumeroMatiereVide(Matiere(u"ancienne"));
    Preparer(false);
  }
  EXPECT_EQ(t->NumeroMatiereVide(), 0u);
  EXPECT_EQ(t->NbArticles(), 1);
}

// --- The older subject layout.

TEST(MatiereAvant24MP, OriginesEtMetaMatiereNonDesigneeDUnFichier23) {
  // A section of version 23 written through the older layout.
  std::vector<uint8_t> LSection;
  {
    TDeclarationTableStockee d =
        DeclarationEncodeur<TEncodeurMatiereAvant2400>(DeclarationMatiere());
    TBaseFormesScoEssai b({&d});
    b.Instancier(TypeVersion{24, 0, 5, 20}, PCV_NEBRIX);
    TXiMatiere* t = b.Xi()->XiMatiere();
    // The reader knows no meta-subject of Ident 2.
    TypeMetaMatiere mm;
    b.Xi()->XiMetaMatiere()->ValeursParDefaut(mm);
    mm.Libelle = u"LETTRES";
    b.Xi()->XiMetaMatiere()->CreerArticle(mm);
    mm.Libelle = u"SCIENCES";
    const uint32_t LMeta = b.Xi()->XiMetaMatiere()->CreerArticle(mm);
    // LETTRES is there to push SCIENCES to Ident 2. Ident 1 wouldn't do, as the reading base
    // creates a meta-subject of its own during the test.
    ASSERT_EQ(b.Xi()->XiMetaMatiere()->GetIdent(LMeta), 2u);
    // The order is part of the test, because the origins are checked by rank. The third repeats
    // the second's text with another case, and the fourth differs by its accented capitals.
    for (const auto& [l, c, m] :
         std::vector<std::tuple<UString, UString, uint32_t>>{{u"", u"", 0},
                                                             {u"matière non désignée", u"MND", 0},
                                                             {u"Matière non désignée", u"MND2", 0},
                                                             {u"MATIÈRE NON DÉSIGNÉE", u"MND3", 0},
                                                             {u"Physique", u"PH", LMeta}}) {
      TypeMatiere r;
      t->ValeursParDefaut(r);
      r.Libelle = l;
      r.Code = c;
      r.NumeroMetaMatiere = m;
      t->CreerArticle(r);
    }
    LSection = b.EcrireSection(u"MATIERE");
  }
  TBaseFormesScoEssai b({&DeclarationMatiere()});
  TServicesMP s(b.Xi());
  b.Instancier(TypeVersion{23, 2, 0, 0}, PCV_NEBRIX);
  auto* f = b.Forme<TNetMatiereAvant2400>(u"MATIERE");
  ASSERT_NE(f, nullptr);
  // The older form recognises subjects by their text in one country's language, so the country is
  // fixed here to match the French labels of the section.
  f->Pays = TypePaysDistribution::FRANCE;
  // The meta-subject of Physique does not exist in this base: an error, and
  // Physique gets the not-designated one.
  EXPECT_NE(b.LireSection(u"MATIERE", LSection.data(), LSection.size()), u"");
  TXiMatiere* t = b.Xi()->XiMatiere();
  ASSERT_EQ(t->NbArticles(), 5);
  // The third label matches the not-designated text too, but the second has already taken that
  // origin, so the duplicate becomes a user's. The fourth fails to match because accented capitals
  // don't fold.
  const TypeOrigineCreationMatiere LOrigines[] = {
      OCMa_Vide, OCMa_Util_NonDesignee, OCMa_Utilisateur, OCMa_Utilisateur, OCMa_Utilisateur};
  for (int32_t i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    const TypeMatiere& m = t->Article(t->NumeroDeRang(i));
    EXPECT_EQ(m.OrigineCreation, LOrigines[i - 1]);
    // The empty subject keeps 0. The next three were stored with 0 and Physique with an unknown
    // Ident, and all four end with the not-designated meta-subject.
    EXPECT_EQ(m.NumeroMetaMatiere, i == 1 ? 0u : s.MetaNonDesignee);
  }
  // Without this check, the comparisons in the loop would also pass if the meta-subject had not
  // been created and everything had stayed at 0.
  EXPECT_NE(s.MetaNonDesignee, 0u);
  // The subject read empty became the table's empty subject.
  EXPECT_EQ(t->NumeroMatiereVide(), t->NumeroDeRang(1));
  EXPECT_TRUE(s.Journal.Filtrer("Matiere.Creer").empty());
}

// --- Holidays.

TEST(JourFerieMP, LaLectureInvalideLeDomaineDesSemainesChomees) {
  std::vector<uint8_t> LSection;
  TBaseFormesScoEssai b({&DeclarationJourFerie()});
  b.Instancier(TypeVersion{24, 0, 5, 20}, PCV_NEBRIX);
  TRequetesDomaines* q = b.Xi()->RequetesDomaines();
  ASSERT_NE(q, nullptr);
  // The start of week 10: nine weeks of 7 days after the start of week 1, so 63 days. Adding 6
  // days for the end makes the holiday cover the whole week.
  const double LLundi = b.Xi()->ParametresAnnee()->GetDateDebutPremiereSemaine().Valeur + 7 * 9;
  {
    // The section is written by a second base, so that b gets the holiday by reading it and not by
    // a creation in its own table, which could refresh the domain in another way.
    TBaseFormesScoEssai a({&DeclarationJourFerie()});
    a.Instancier(TypeVersion{24, 0, 5, 20}, PCV_NEBRIX);
    TypeJourFerie j;
    j.DateDebut = LLundi;
    j.DateFin = LLundi + 6;
    j.Libelle = u"Vacances";
    a.Xi()->XiJourFerie()->CreerArticle(j);
    LSection = a.EcrireSection(u"JOURFERIE");
  }
  // This call matters beyond its result. Without a domain worked out beforehand, the last check
  // would pass even if reading didn't invalidate anything.
  EXPECT_FALSE(q->DomaineSemainesChomees().Contient(10));  // now cached
  EXPECT_EQ(b.LireSection(u"JOURFERIE", LSection.data(), LSection.size()), u"");
  ASSERT_EQ(b.Xi()->XiJourFerie()->NbArticles(), 1);
  EXPECT_TRUE(q->DomaineSemainesChomees().Contient(10));
}

}  // namespace formes_mp
}  // namespace tessaron
