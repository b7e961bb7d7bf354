// Stored forms of quizzes, the grading and competence association tables,
// grading services, council sessions and simulations.
#include <errno.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "database/BaseXi.h"
#include "database/DictionnaireConvertisseurs.h"
#include "essais/DossierEssai.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CryptographieMS.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/EntetesBaseSco.h"
#include "school/forms/grading/FormesScoQCMServices.h"
#include "school/forms/tests/ArticlesRequisEssai.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/interfaces/grading/ServiceSco_QCM.h"
#include "school/interfaces/grading/ServiceSco_QCMEditeur.h"
#include "school/interfaces/grading/ServiceSco_RelationClassePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationExamenScolaireMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_RelationNiveauPeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_SousMatiere.h"

namespace tessaron {
namespace formes_qcm {
using namespace essai;

// The services of the tests: each call noted; creations and deletions go to
// the tables.
class TServicesEssai : public TObjetInterfacable,
                       public TNonApplicable_IServiceQCM,
                       public TNonApplicable_IServiceQCMEditeur,
                       public virtual IServiceRelationClassePilierDeCompetence,
                       public TNonApplicable_IServiceRelationNiveauPeriodeNotation,
                       public TNonApplicable_IServiceRelationExamenScolaireMetaMatiere {
 public:
  TS_CLASSE(TServicesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceQCM, IServiceQCMEditeur, IServiceRelationClassePilierDeCompetence,
                IServiceRelationNiveauPeriodeNotation, IServiceRelationExamenScolaireMetaMatiere)
  explicit TServicesEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  using TNonApplicable_IServiceQCM::Creer;
  // The call is noted before the table is touched, so a test can tell a single deletion from one
  // made through SupprimerTableau.
  void Supprimer(uint32_t n) override {
    Appels.push_back("Supprimer " + std::to_string(n));
    B->XiQCM()->Supprimer(n);
  }
  // One note is pushed per number, not per call: a table of three numbers gives three
  // "SupprimerTableau" notes. The result is null, so a caller gets no error tree from here.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : t) {
      Appels.push_back("SupprimerTableau " + std::to_string(n));
      B->XiQCM()->Supprimer(n);
    }
    return nullptr;
  }
  // The overloads of Creer write the new article's number to their last parameter, as the service
  // interfaces expect. The publisher's name is the one field set; the rest of the record keeps its
  // constructed values.
  void Creer(const UString& ANom, uint32_t& n) override {
    Appels.push_back("Editeur " + VersUtf8(ANom));
    TypeQCMEditeur r;
    r.NomEditeur = ANom;
    n = B->XiQCMEditeur()->CreerArticle(r);
  }
  // The note precedes the Echec test, so a refused call still appears in Appels.
  // ClasseLieeAMathEnP2GagneCSCT relies on this to see which creations were attempted while each
  // one throws.
  void Creer(uint32_t c, uint32_t p, uint32_t s, uint32_t& n) override {
    Appels.push_back("Pilier " + std::to_string(c) + " " + std::to_string(p) + " " +
                     std::to_string(s));
    if (Echec) throw EInvalidOperation(u"refusé");
    TypeRelationClassePilierDeCompetence r;
    r.NumeroClasse = c;
    r.NumeroPilierDeCompetence = p;
    r.NumeroPalier = s;
    n = B->XiRelationClassePilierDeCompetence()->CreerArticle(r);
  }
  // The period comes before the level in the parameters, but the note lists the level first. Both
  // are plain uint32_t, so swapping them would compile without a word.
  void Creer(uint32_t p, uint32_t niv, uint32_t& n) override {
    Appels.push_back("NiveauPeriode " + std::to_string(niv) + " " + std::to_string(p));
    TypeRelationNiveauPeriodeNotation r;
    r.NumeroNiveau = niv;
    r.NumeroPeriodeNotation = p;
    n = B->XiRelationNiveauPeriodeNotation()->CreerArticle(r);
  }
  // Nothing is created here: ANumeroCree stays 0 and the call is only noted. The text is
  // "Epreuve", subject, exam, order, code and value, then " F" and " NC" when f and nc are set,
  // for instance "Epreuve 3 1 14 130 256 F NC".
  void AjouterMetaMatiereALExamenScolaire(uint32_t m, uint32_t e, uint32_t o, const UString& c,
                                          uint16_t k, bool nc, bool f,
                                          uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    Appels.push_back("Epreuve " + std::to_string(m) + " " + std::to_string(e) + " " +
                     std::to_string(o) + " " + VersUtf8(c) + " " + std::to_string(k) +
                     (f ? " F" : "") + (nc ? " NC" : ""));
    if (Echec) throw EInvalidOperation(u"refusé");
  }
  // Not owned. The base must outlive the services, which the member order of the fixture FormesQCM
  // ensures.
  TBaseXiSco* B;
  std::vector<std::string> Appels;
  // When true, the pillar and exam creations throw EInvalidOperation after noting the call. The
  // deletions and the publisher and level creations ignore it.
  bool Echec = false;
};

class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  // The body is empty, so an invocation through this path transmits nothing and leaves the output
  // octets as they were. The tests rely on the service object attached with SetService instead.
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

class FormesQCM : public DossierEssai {
 protected:
  // One proxy is made per interface identifier, and all five share the one Services object, so
  // their calls end up in a single Appels list in the order in which they were made.
  FormesQCM() {
    for (const TGUID& g :
         {IServiceQCM::IID, IServiceQCMEditeur::IID, IServiceRelationClassePilierDeCompetence::IID,
          IServiceRelationNiveauPeriodeNotation::IID,
          IServiceRelationExamenScolaireMetaMatiere::IID}) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(g);
      // The object implements five service interfaces, so the cast names the one through which it
      // is turned into an IInterface.
      p->SetService(IPtr<IInterface>(static_cast<IServiceQCM*>(Services.get())));
      Proxies.AjouterProxy(p);
    }
    // The base receives the address of the member Proxies, not a list of its own; the destructor
    // has to take that address back.
    TSetupBaseXi::SetListeProxies(b.Xi(), &Proxies);
  }
  // Members are destroyed in reverse order, so Proxies goes before b. Without this reset the base
  // would hold a pointer to a destroyed list during its own destruction.
  ~FormesQCM() override { TSetupBaseXi::SetListeProxies(b.Xi(), nullptr); }

  // The form of table ANom as declared now, converting one stored record.
  template <class TForme, class TS, class TM>
  std::string Lire(const char16_t* ANom, const TS& s, TM& m, int32_t AMode = 0) {
    // The form is looked up on each call because Instancier changes the layout declared for a
    // table. If ANom has no form of type TForme, the test fails and "?" is returned, which keeps
    // the null pointer from being used and cannot pass for an empty error text.
    auto* f = b.Forme<TForme>(ANom);
    EXPECT_NE(f, nullptr) << VersUtf8(ANom);
    if (!f) return "?";
    IPtr<IErreur> e;
    // The error tree comes back as text, and an empty string means that no error was raised.
    // Callers that check whether a preset memory value is kept or reset pass 1 as AMode.
    f->ConvertirLecture(&s, &m, e, AMode);
    return ArbreErreurs(e);
  }
  // Counterpart of Lire for the other direction, with the same "?" answer for an absent form. The
  // article number given to the conversion is 0, since the record m need not be in any table.
  template <class TForme, class TS, class TM>
  std::string EcrireNet(const char16_t* ANom, const TM& m, TS& s) {
    auto* f = b.Forme<TForme>(ANom);
    EXPECT_NE(f, nullptr) << VersUtf8(ANom);
    if (!f) return "?";
    IPtr<IErreur> e;
    f->ConvertirEcriture(&m, &s, e, 0, 1);
    return ArbreErreurs(e);
  }
  template <class T>
  static uint32_t Creer(TXiSco<T>* t, T r) {
    // r is taken by value, so the caller's record keeps its content whatever CreerArticle does to
    // its argument.
    return t->CreerArticle(r);
  }
  // An article of the table: its first, else a new one of default values.
  template <class T>
  static uint32_t Creer(TXiSco<T>* t) {
    // Ranks start at 1. Reusing the first article means that two calls on one table return the
    // same number; a test that needs distinct articles must use the overload that takes a record,
    // or TArticlesRequisEssai.
    if (t->NbArticles() > 0) return t->NumeroDeRang(1);
    T r;
    t->ValeursParDefaut(r);
    return t->CreerArticle(r);
  }

  // Declared first because Services is built from b.Xi(), and destroyed last because both Services
  // and the proxies refer to the base.
  TBaseFormesScoEssai b;
  IPtr<TServicesEssai> Services = Nouveau<TServicesEssai>(b.Xi());
  // Filled by the constructor and lent to the base by address, so it must not be moved or replaced
  // while the fixture lives.
  TListeProxiesServicesInvocables Proxies;
};

bool Contient(const std::string& s, const char* t) {
  return s.find(t) != std::string::npos;
}

// --- Versions and forms.

TEST_F(FormesQCM, FormesSelonVersionEtProduit) {
  // One row gives a table, a file version, a product and the class name of the form expected for
  // them. Rows come in pairs around a change of layout where there is one: SESSIONCONSEIL expects
  // TNetSessionConseilAvant_23 at 22.5 and TNetSessionConseil at 23.0.
  struct TCas {
    const char16_t* Table;
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    const char16_t* Forme;  // none: not stored
  } LCas[] = {
      {u"QCM", {23, 9, 9, 9}, PCV_NEBRIX, nullptr},
      {u"QCM", {24, 0, 0, 0}, PCV_KIV, u"TNetQCM"},
      {u"RELATIONCLASSEPILIERDECOMPETENCE",
       {5, 0, 0, 0},
       PCV_MALVERO,
       u"TNetRelationClassePilierDeCompetence"},
      {u"RELATIONCLASSEPILIERDECOMPETENCE", {19, 0, 0, 0}, PCV_NEBRIX, nullptr},
      {u"RELATIONELEVECOMPETENCE",
       {21, 0, 0, 0},
       PCV_MALVERO,
       u"TNetRelationEleveCompetenceQRVAvant22_0_0"},
      {u"RELATIONELEVECOMPETENCE", {21, 0, 0, 0}, PCV_NEBRIX, u"TNetRelationEleveCompetence"},
      {u"RELATIONELEVECOMPETENCE", {22, 0, 0, 0}, PCV_MALVERO, u"TNetRelationEleveCompetence"},
      {u"RELATIONELEVESOUSITEM", {21, 0, 0, 0}, PCV_MALVERO, u"TNetRelationEleveSousItemAvant22"},
      {u"RELATIONELEVESOUSITEM", {22, 0, 0, 0}, PCV_MALVERO, u"TNetRelationEleveSousItem"},
      {u"RELATIONEVALUATIONSOUSITEM",
       {24, 0, 4, 0},
       PCV_NEBRIX,
       u"TNetRelationEvaluationSousItemAvant2405"},
      {u"RELATIONEVALUATIONSOUSITEM", {24, 0, 5, 0}, PCV_NEBRIX, u"TNetRelationEvaluationSousItem"},
      {u"RELATIONDOSSIERPROGRESSIONELEMENT",
       {22, 0, 0, 0},
       PCV_NEBRIX,
       u"TNetRelationDossierProgressionElementAvant23"},
      {u"RELATIONITEMNIVEAU", {22, 0, 0, 0}, PCV_NEBRIX, u"TNetRelationItemNiveau"},
      {u"RELATIONITEMNIVEAU", {21, 9, 0, 0}, PCV_NEBRIX, nullptr},
      {u"RELATIONITEMNIVEAUPERSONNEL",
       {21, 9, 0, 0},
       PCV_NEBRIX,
       u"TNetRelationItemNiveauPersonnel"},
      {u"RELATIONITEMNIVEAUPERSONNEL",
       {22, 0, 0, 0},
       PCV_MALVERO,
       u"TNetRelationItemNiveauPersonnel"},
      {u"RELATIONMETAMATIEREELEVE",
       {22, 5, 0, 0},
       PCV_NEBRIX,
       u"TNetRelationMetaMatiereEleveAvant23"},
      {u"RELATIONPALIERPILIERDECOMPETENCE",
       {20, 0, 0, 0},
       PCV_NEBRIX,
       u"TNetRelationPalierPilierDeCompetenceAvant21"},
      {u"RELATIONPERIODENOTATIONCLASSE",
       {23, 0, 0, 0},
       PCV_NEBRIX,
       u"TNetRelationPeriodeNotationClasseAvant24_0_0"},
      {u"RELATIONPERIODENOTATIONSERVICE",
       {20, 0, 0, 0},
       PCV_NEBRIX,
       u"TNetRelationPeriodeNotationServiceAvant21_0_0"},
      {u"RELATIONPERIODENOTATIONSERVICE",
       {23, 0, 0, 0},
       PCV_NEBRIX,
       u"TNetRelationPeriodeNotationServiceAvant24_0_0"},
      {u"RELATIONPERIODENOTATIONSERVICE",
       {24, 0, 0, 0},
       PCV_NEBRIX,
       u"TNetRelationPeriodeNotationService"},
      {u"RELATIONPROGRESSIONPROFESSEUR",
       {22, 0, 0, 0},
       PCV_NEBRIX,
       u"TNetRelationProgressionProfesseurAvant23"},
      {u"RELATIONSOUSITEMNIVEAU", {21, 5, 0, 0}, PCV_NEBRIX, nullptr},
      {u"RELATIONSOUSITEMNIVEAUPERSONNEL",
       {21, 0, 0, 0},
       PCV_NEBRIX,
       u"TNetRelationSousItemNiveauPersonnel"},
      {u"RELATIONSOUSITEMNIVEAUPERSONNEL", {20, 9, 0, 0}, PCV_NEBRIX, nullptr},
      {u"SERVICE", {5, 0, 0, 0}, PCV_KIV, u"TNetServiceScoAvant23_0_0"},
      {u"SERVICE", {22, 3, 0, 0}, PCV_NEBRIX, u"TNetServiceScoAvant23_0_0"},
      {u"SERVICE", {23, 0, 0, 0}, PCV_MALVERO, u"TNetService"},
      {u"SESSIONCONSEIL", {22, 5, 0, 0}, PCV_NEBRIX, u"TNetSessionConseilAvant_23"},
      {u"SESSIONCONSEIL", {23, 0, 0, 0}, PCV_NEBRIX, u"TNetSessionConseil"},
      {u"SIMULATION", {3, 0, 0, 0}, PCV_MALVERO, u"TNetSimulation"},
      {u"SIMULATION", {19, 9, 0, 0}, PCV_NEBRIX, nullptr},
      {u"SIMULATION", {20, 0, 0, 0}, PCV_NEBRIX, u"TNetSimulation"},
  };
  // The base g is built from the declarations of this group alone, apart from the fixture's b, so
  // the expected names are checked against what AjouterDeclarationsQCMServices registers.
  TListeDeclarationsTables LGroupe;
  AjouterDeclarationsQCMServices(LGroupe);
  TBaseFormesScoEssai g(LGroupe);
  for (const auto& c : LCas) {
    // Each row instantiates the forms again for its own version and product, so the rows do not
    // depend on each other and may be listed in any order.
    g.Instancier(c.Version, c.Produit);
    TNetXi* f = g.Net->GetNetTableParNom(c.Table);
    SCOPED_TRACE(VersUtf8(c.Table) + " " + VersUtf8(c.Version.EnChaine()));
    // A null expected name means that the table is not stored at that version, so the lookup
    // itself has to give null. SIMULATION for PCV_NEBRIX is absent at 19.9 and present at 20.0.
    if (!c.Forme) {
      EXPECT_EQ(f, nullptr);
      continue;
    }
    // Stops the test here, since the next line uses f. The comparison is made on the class name
    // because the lookup returns the common type TNetXi for old and current layouts alike.
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(UString(f->Classe().Nom), c.Forme);
  }
}

// --- References by kind.

TEST_F(FormesQCM, ReferencesParGenreLues) {
  b.Nouvelle();
  const uint32_t LEditeur = Creer(b.Xi()->XiQCMEditeur());
  // Stored records refer to an article by its Ident, memory records by its number in the table.
  // The two can differ, so the tests fill the stored side from GetIdent and compare the memory
  // side with the number.
  const uint32_t LIdentEditeur = b.Xi()->XiQCMEditeur()->GetIdent(LEditeur);
  // Lire performs one conversion, gives back the number found for the reference in ANumero and
  // returns the error text that counts for the case. The loop below can then treat every table
  // alike.
  struct TCas {
    const char* Nom;
    std::function<std::string(uint32_t& ANumero)> Lire;
    const char* Texte;  // none: read without error
  };
  std::vector<TCas> LCas = {
      {"QCM proprietaire 3",
       [&](uint32_t& n) {
         TypeNetQCM s;
         s.OctetGenreAuteur = GPQ_Editeur;
         s.IdentAuteur = LIdentEditeur;
         // The Ident is that of a real publisher, so the refusal can come only from the kind, 3.
         // The author uses the same Ident with a valid kind and has to resolve.
         s.OctetGenreProprietaire = 3;
         s.IdentProprietaire = LIdentEditeur;
         TypeQCM m;
         // Preset to a value that is not 0, so that the final check shows the conversion reset the
         // owner rather than left it alone.
         m.NumeroProprietaire = 99;
         std::string e = Lire<TNetQCM>(u"QCM", s, m);
         EXPECT_EQ(m.NumeroAuteur, LEditeur);
         n = m.NumeroProprietaire;
         return e;
       },
       "ProprietaireQuestionnaire inexistant"},
      {"QCM editeur",
       [&](uint32_t& n) {
         TypeNetQCM s;
         s.OctetGenreAuteur = GPQ_Editeur;
         s.IdentAuteur = LIdentEditeur;
         s.OctetGenreProprietaire = GPQ_Editeur;
         s.IdentProprietaire = LIdentEditeur;
         TypeQCM m;
         std::string e = Lire<TNetQCM>(u"QCM", s, m);
         // The answer is turned round to fit the loop, which expects 0: finding the publisher
         // gives 0 and anything else gives 1.
         n = m.NumeroProprietaire == LEditeur ? 0 : 1;
         // The record names no external file, and an error text that mentions FichierExterne is
         // treated as no error, because this case is about the owner.
         return Contient(e, "FichierExterne") ? std::string() : e;
       },
       nullptr},
      {"Detachement genre 6",
       [&](uint32_t& n) {
         // The error expected here speaks of the kind itself, "genre invalide", where most of the
         // other cases expect a text saying that the target does not exist.
         TypeNetRelationDetachementCDTRessource s;
         s.OctetGenreRessource = 6;
         s.IdentRessource = 4;
         TypeRelationDetachementCDTRessource m;
         std::string e =
             Lire<TNetRelationDetachementCDTRessource>(u"RELATIONDETACHEMENTCDTRESSOURCE", s, m);
         n = m.NumeroRessource;
         return e;
       },
       "Relation DetachementCDT ressource : genre invalide"},
      {"Competence administratif",
       [&](uint32_t& n) {
         // An administrative author is accepted without an error and leads to number 0, although
         // Ident 5 is given. The student and the competence are left unset, so only a text that
         // mentions "Individu" is passed on.
         TypeNetRelationEleveCompetence s;
         s.OctetGenreIndividu = GIA_Administratif;
         s.IdentIndividu = 5;
         TypeRelationEleveCompetence m;
         std::string e = Lire<TNetRelationEleveCompetence>(u"RELATIONELEVECOMPETENCE", s, m);
         n = m.NumeroIndividu;
         return Contient(e, "Individu") ? e : std::string();
       },
       nullptr},
      {"Competence inspecteur",
       [&](uint32_t& n) {
         // Same Ident as in the administrative case but another kind: here the number is also 0,
         // yet an error is reported. The pair shows that silence depends on the kind and not on
         // the Ident.
         TypeNetRelationEleveCompetence s;
         s.OctetGenreIndividu = GIA_Inspecteur;
         s.IdentIndividu = 5;
         TypeRelationEleveCompetence m;
         std::string e = Lire<TNetRelationEleveCompetence>(u"RELATIONELEVECOMPETENCE", s, m);
         EXPECT_EQ(m.GenreIndividu, GIA_Inspecteur);  // the kind is kept
         n = m.NumeroIndividu;
         return e;
       },
       "Individu inexistant"},
      {"Sous-item genre 7",
       [&](uint32_t& n) {
         TypeNetRelationEleveSousItem s;
         s.OctetGenreIndividu = 7;
         s.IdentIndividu = 5;
         TypeRelationEleveSousItem m;
         std::string e = Lire<TNetRelationEleveSousItem>(u"RELATIONELEVESOUSITEM", s, m);
         n = m.NumeroIndividu;
         return e;
       },
       "Individu inexistant"},
      {"Element CDT genre 2",
       [&](uint32_t& n) {
         TypeNetRelationCahierDeTexteElement s;
         s.OctetGenreElementCDT = 2;
         s.IdentElementCDT = 3;
         TypeRelationCahierDeTexteElement m;
         std::string e =
             Lire<TNetRelationCahierDeTexteElement>(u"RELATIONCAHIERDETEXTEELEMENT", s, m);
         n = m.NumeroElementCDT;
         return e;
       },
       "ElementCDT inexistant"},
      {"Evaluation genre 2",
       [&](uint32_t& n) {
         TypeNetRelationEvaluationSousItem s;
         s.OctetGenreEvaluation = 2;
         s.IdentEvaluation = 3;
         TypeRelationEvaluationSousItem m;
         std::string e = Lire<TNetRelationEvaluationSousItem>(u"RELATIONEVALUATIONSOUSITEM", s, m);
         n = m.NumeroEvaluation;
         return e;
       },
       "Evaluation inexistante"},
      {"Repondant genre 2",
       [&](uint32_t& n) {
         TypeNetRelationExecutionQCMRepondant s;
         s.OctetGenreRepondant = 2;
         s.IdentRepondant = 3;
         TypeRelationExecutionQCMRepondant m;
         std::string e =
             Lire<TNetRelationExecutionQCMRepondant>(u"RELATIONEXECUTIONQCMREPONDANT", s, m);
         n = m.NumeroRepondant;
         return e;
       },
       "RepondantQuestionnaire inexistant"},
      {"IManuel proprietaire genre 2",
       [&](uint32_t& n) {
         TypeNetRelationIManuelProprietaire s;
         s.OctetGenreProprietaire = 2;
         s.IdentProprietaire = 3;
         TypeRelationIManuelProprietaire m;
         std::string e =
             Lire<TNetRelationIManuelProprietaire>(u"RELATIONIMANUELPROPRIETAIRE", s, m);
         n = m.NumeroProprietaire;
         return e;
       },
       "ProprietaireIManuel inexistant"},
      {"IManuel ressource professeur",
       [&](uint32_t& n) {
         TypeNetRelationIManuelRessource s;
         // The stored field is a single byte, hence the cast from the scoped enumeration, which
         // does not convert by itself.
         s.OctetGenreRessource = static_cast<uint8_t>(TypeGenreRessource::Professeur);
         s.IdentRessource = 3;
         TypeRelationIManuelRessource m;
         std::string e = Lire<TNetRelationIManuelRessource>(u"RELATIONIMANUELRESSOURCE", s, m);
         n = m.NumeroRessource;
         return e;
       },
       "Ressource inexistante"},
  };
  for (auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Starts at 77 so that a case which forgets to set its number fails the check against 0.
    uint32_t n = 77;
    const std::string e = c.Lire(n);
    EXPECT_EQ(n, 0u);
    // With an expected text, the error tree only has to contain it, as other unset references may
    // add errors of their own. Without one, the text must be exactly empty.
    if (c.Texte)
      EXPECT_TRUE(Contient(e, c.Texte)) << e;
    else
      EXPECT_EQ(e, "");
  }
}

TEST_F(FormesQCM, ReferencesParGenreEcrites) {
  b.Nouvelle();
  // A refused kind is written with Ident 0 and the writing error.
  TypeRelationEleveCompetence m;
  m.GenreIndividu = GIA_Inspecteur;
  m.NumeroIndividu = 3;
  TypeNetRelationEleveCompetence s;
  // A leftover value in the target, so that the 0 expected below proves that the conversion wrote
  // the field.
  s.IdentIndividu = 9;
  std::string e = EcrireNet<TNetRelationEleveCompetence>(u"RELATIONELEVECOMPETENCE", m, s);
  EXPECT_TRUE(Contient(e, "Individu inexistant")) << e;
  EXPECT_EQ(s.OctetGenreIndividu, GIA_Inspecteur);
  EXPECT_EQ(s.IdentIndividu, 0u);
  // An administrative author: nobody, silently.
  m.GenreIndividu = GIA_Administratif;
  // Set again because the previous write left 0 there, which would make the next check pass
  // without any work being done.
  s.IdentIndividu = 9;
  e = EcrireNet<TNetRelationEleveCompetence>(u"RELATIONELEVECOMPETENCE", m, s);
  // Looks for "Individu" alone: the other references of m are still empty, and their errors do not
  // matter here.
  EXPECT_FALSE(Contient(e, "Individu")) << e;
  EXPECT_EQ(s.IdentIndividu, 0u);
  // A publisher owning a quiz: its Ident.
  const uint32_t LEditeur = Creer(b.Xi()->XiQCMEditeur());
  TypeQCM q;
  q.GenreAuteur = GPQ_Editeur;
  q.NumeroAuteur = LEditeur;
  q.GenreProprietaire = GPQ_Editeur;
  q.NumeroProprietaire = LEditeur;
  TypeNetQCM w;
  // The error text is ignored, since the quiz has no external file. What is checked is the
  // translation of the publisher's number into its Ident, for both the owner and the author.
  EcrireNet<TNetQCM>(u"QCM", q, w);
  EXPECT_EQ(w.OctetGenreProprietaire, GPQ_Editeur);
  EXPECT_EQ(w.IdentProprietaire, b.Xi()->XiQCMEditeur()->GetIdent(LEditeur));
  EXPECT_EQ(w.IdentAuteur, w.IdentProprietaire);
}

// --- Older layouts.

TEST_F(FormesQCM, AnciennesFormesCompletentLesChampsAbsents) {
  // This product is needed for the first block: at 21.0 the table RELATIONELEVECOMPETENCE has the
  // QRVAvant22_0_0 layout for PCV_MALVERO, while PCV_NEBRIX already has the current one.
  b.Instancier(TypeVersion{21, 0, 0, 0}, PCV_MALVERO);
  {
    TypeNetRelationEleveCompetenceQRVAvant22_0_0 s;
    // The lock date, which this layout lacks, is taken from the evaluation date. The fraction .75
    // shows that the time of day is carried over too and not just the day.
    s.DateEvaluation = TDateTime(45000.75);
    s.Importee = true;
    TypeRelationEleveCompetence m;
    Lire<TNetRelationEleveCompetenceQRVAvant22_0_0>(u"RELATIONELEVECOMPETENCE", s, m);
    EXPECT_EQ(m.DateVerrou.Valeur, 45000.75);
    EXPECT_TRUE(m.Importee);
  }
  {
    TypeNetRelationEleveSousItemAvant22 s;
    s.Date = TDateTime(44000.5);
    TypeRelationEleveSousItem m;
    Lire<TNetRelationEleveSousItemAvant22>(u"RELATIONELEVESOUSITEM", s, m);
    EXPECT_EQ(m.DateVerrou.Valeur, 44000.5);
  }
  b.Instancier(TypeVersion{23, 0, 0, 0}, PCV_NEBRIX);
  // The memory field is preset to the opposite of the stored flag, so both rounds fail if the
  // conversion leaves it untouched. One round alone could pass with a constant.
  for (bool LClose : {false, true}) {
    TypeNetRelationPeriodeNotationClasseAvant24_0_0 s;
    s.AppCloturee = LClose;
    TypeRelationPeriodeNotationClasse m;
    m.AppConseilCloturee = !LClose;
    Lire<TNetRelationPeriodeNotationClasseAvant24_0_0>(u"RELATIONPERIODENOTATIONCLASSE", s, m, 1);
    EXPECT_EQ(m.AppConseilCloturee, LClose);
  }
  {
    // Ends with NombreECTS: the threshold keeps the memory value.
    TypeNetRelationPeriodeNotationServiceAvant24_0_0 s;
    s.NombreECTS = 6;
    s.VolumeHoraire = 30;
    TypeRelationPeriodeNotationService m;
    // Preset to 10 and expected to remain 10, unlike NbMaxConseilParProfesseur further down, which
    // is reset to 0. What happens to a field absent from the old layout is decided form by form.
    m.SeuilAcquisitionECTS = 10;
    Lire<TNetRelationPeriodeNotationServiceAvant24_0_0>(u"RELATIONPERIODENOTATIONSERVICE", s, m, 1);
    EXPECT_EQ(m.NombreECTS, 6);
    EXPECT_EQ(m.VolumeHoraire, 30u);
    EXPECT_EQ(m.SeuilAcquisitionECTS, 10);
  }
  b.Instancier(TypeVersion{22, 0, 0, 0}, PCV_NEBRIX);
  {
    // The old link has no owner flag of its own that the test sets, and the reading must give an
    // owner. The search for the owner teacher of progression elements depends on that flag.
    TypeNetRelationProgressionProfesseurAvant23 s;
    TypeRelationProgressionProfesseur m;
    Lire<TNetRelationProgressionProfesseurAvant23>(u"RELATIONPROGRESSIONPROFESSEUR", s, m);
    EXPECT_TRUE(m.Proprietaire);
  }
  {
    TypeNetSessionConseilAvant_23 s;
    s.NbMaxConseils = 4;
    TypeSessionConseil m;
    // Preset to 3 so that the 0 expected after the reading shows a real reset: a limit per teacher
    // left over in memory must not survive the older layout.
    m.NbMaxConseilParProfesseur = 3;
    Lire<TNetSessionConseilAvant_23>(u"SESSIONCONSEIL", s, m, 1);
    EXPECT_EQ(m.NbMaxConseils, 4u);
    EXPECT_EQ(m.NbMaxConseilParProfesseur, 0u);
  }
  b.Instancier(TypeVersion{24, 0, 4, 0}, PCV_NEBRIX);
  {
    TypeNetRelationEvaluationSousItemAvant2405 s;
    TypeRelationEvaluationSousItem m;
    // A stale number, here 8, would point at an unrelated article once the record is stored, so
    // the reading has to clear it.
    m.NumeroElementPilierDeCompetence = 8;
    Lire<TNetRelationEvaluationSousItemAvant2405>(u"RELATIONEVALUATIONSOUSITEM", s, m, 1);
    EXPECT_EQ(m.NumeroElementPilierDeCompetence, 0u);
  }
  b.Instancier(TypeVersion{20, 5, 0, 0}, PCV_NEBRIX);
  {
    TypeNetRelationPalierPilierDeCompetenceAvant21 s;
    s.OrdreDansPalier = 3;
    TypeRelationPalierPilierDeCompetence m;
    // Both codes hold text beforehand, so the emptiness checked below is the work of the
    // conversion and not the initial state of the record.
    m.IdLPC = u"X";
    m.CodeNOTANET = u"Y";
    Lire<TNetRelationPalierPilierDeCompetenceAvant21>(u"RELATIONPALIERPILIERDECOMPETENCE", s, m, 1);
    EXPECT_EQ(m.OrdreDansPalier, 3);
    EXPECT_TRUE(m.IdLPC.empty());
    EXPECT_TRUE(m.CodeNOTANET.empty());
  }
}

// --- Progression elements of older files: the owner teacher.

TEST_F(FormesQCM, ElementDeProgressionPrendLePlusPetitProprietaire) {
  b.Nouvelle();
  TArticlesRequisEssai A(b);
  TXiProfesseur* LProfesseurs = b.Xi()->XiProfesseur();
  // By increasing number: the smallest teacher owns nothing; the owners are
  // linked largest first.
  auto Professeur = [&] {
    // Each teacher gets a name from A.Texte(), to give the articles distinct content.
    return A.Creer(LProfesseurs, [&](TypeProfesseur& r) { r.Nom = A.Texte(); });
  };
  const uint32_t LNonProprietaire = Professeur();
  const uint32_t LPetit = Professeur();
  const uint32_t LGrand = Professeur();
  const uint32_t LTardif = Professeur();
  // The expected answer depends on the order of these numbers. If creation stopped giving
  // increasing numbers, the test should stop here and not fail later for an obscure reason.
  ASSERT_LT(LNonProprietaire, LPetit);
  ASSERT_LT(LPetit, LGrand);
  const uint32_t LProgression = A.Creer(b.Xi()->XiProgression());
  const uint32_t LProgressionSansProprietaire = A.Creer(b.Xi()->XiProgression());
  // An element refers to its dossier and the dossier to its progression; the owners hang on the
  // progression. The conversion has to follow that path, so each progression gets a dossier of its
  // own.
  auto Dossier = [&](uint32_t p) {
    return A.Creer(b.Xi()->XiDossierProgression(),
                   [&](TypeDossierProgression& d) { d.NumeroProgression = p; });
  };
  const uint32_t LDossier = Dossier(LProgression);
  const uint32_t LDossierSansProprietaire = Dossier(LProgressionSansProprietaire);
  auto Lien = [&](uint32_t p, uint32_t t, bool o) {
    return A.Creer(b.Xi()->XiRelationProgressionProfesseur(),
                   [&](TypeRelationProgressionProfesseur& r) {
                     r.NumeroProgression = p;
                     r.NumeroProfesseur = t;
                     r.Proprietaire = o;
                   });
  };
  // The order of the links rules out two wrong shortcuts: taking the first link would give LGrand,
  // and ignoring the owner flag would give LNonProprietaire. Only the smallest number among the
  // owners gives LPetit.
  Lien(LProgression, LGrand, true);
  Lien(LProgression, LPetit, true);
  Lien(LProgression, LNonProprietaire, false);
  // Changes the stored layout only; the articles made above remain in the base, and their Idents
  // are read right after.
  b.Instancier(TypeVersion{22, 0, 0, 0}, PCV_NEBRIX);
  TypeNetRelationDossierProgressionElementAvant23 s;
  s.IdentDossierProgression = b.Xi()->XiDossierProgression()->GetIdent(LDossier);
  TypeRelationDossierProgressionElement m;
  std::string e = Lire<TNetRelationDossierProgressionElementAvant23>(
      u"RELATIONDOSSIERPROGRESSIONELEMENT", s, m);
  EXPECT_EQ(m.NumeroDossierProgression, LDossier);
  EXPECT_EQ(m.NumeroProfesseur, LPetit);
  EXPECT_FALSE(Contient(e, "propriétaire")) << e;
  // No owner yet: 0 and the error; the converter fills it once the owners
  // are read.
  s.IdentDossierProgression = b.Xi()->XiDossierProgression()->GetIdent(LDossierSansProprietaire);
  e = Lire<TNetRelationDossierProgressionElementAvant23>(u"RELATIONDOSSIERPROGRESSIONELEMENT", s,
                                                         m);
  EXPECT_EQ(m.NumeroProfesseur, 0u);
  EXPECT_TRUE(Contient(e, "Professeur propriétaire d'élement de progression inexistant")) << e;
  // The element is stored as read, without an owner teacher, to stand for an element read before
  // the links between progressions and teachers.
  const uint32_t LElement = A.Creer(b.Xi()->XiRelationDossierProgressionElement(),
                                    [&](TypeRelationDossierProgressionElement& r) {
                                      r = m;
                                      r.NumeroElementCDT = 0;
                                    });
  // Read back from the table rather than assumed to be 0, because A.Creer may fill a reference
  // that the table requires. The assertion after it makes sure that the later change to LTardif
  // will be visible.
  const uint32_t LAvant =
      b.Xi()->XiRelationDossierProgressionElement()->Article(LElement).NumeroProfesseur;
  ASSERT_NE(LAvant, LTardif);
  Lien(LProgressionSansProprietaire, LTardif, true);
  // Convertir receives the class of a table and acts when that table is the one the converter
  // waits for. Given TXiProgression it must change nothing; given TXiRelationProgressionProfesseur
  // it fills in the owner that was linked in the meantime.
  auto c = Nouveau<TConvertisseurRelationDossierProgressionElementAvant23>(b.Xi());
  IPtr<IErreur> x;
  c->Convertir(TXiProgression::ClasseStatique(), x);
  EXPECT_EQ(b.Xi()->XiRelationDossierProgressionElement()->Article(LElement).NumeroProfesseur,
            LAvant)
      << "not the table it waits for";
  c->Convertir(TXiRelationProgressionProfesseur::ClasseStatique(), x);
  EXPECT_EQ(b.Xi()->XiRelationDossierProgressionElement()->Article(LElement).NumeroProfesseur,
            LTardif);
  EXPECT_FALSE(x) << ArbreErreurs(x);
}

// --- The fixture of articles with their required references.

// Every table of the catalogue gets an article whose required references
// (and theirs, in turn) are filled: no creation is refused for a reference.
TEST(ArticlesRequis, ChaqueTableDuCatalogue) {
  TBaseFormesScoEssai b;
  b.Nouvelle();
  TArticlesRequisEssai A(b);
  // Refusals are gathered and checked after the loop, so one run reports every faulty table and
  // not just the first.
  std::vector<std::string> LRefusees;
  for (const TDeclarationTableStockee* d : DeclarationsTablesSco()) {
    // A declaration may have no table class, or one that this base does not hold; neither can be
    // given an article.
    if (!d->ClasseTable || !b.Xi()->GetTableDeClasse(*d->ClasseTable)) continue;
    // The handlers go from the particular to the general. Were the one for Exception placed first,
    // it would catch reference errors as well and the list would stay empty whatever happened.
    try {
      const uint32_t n = A.Creer(d->Nom);
      EXPECT_TRUE(A.Table(d->Nom)->ArticleExiste(n)) << VersUtf8(d->Nom);
    } catch (const EExceptionReferencementInvalide& x) {
      LRefusees.push_back(VersUtf8(d->Nom) + ": " + VersUtf8(x.Message()));
    } catch (const EInvalidOperation& x) {
      // The fixture's own failures: a cycle of required references.
      LRefusees.push_back(VersUtf8(d->Nom) + ": " + VersUtf8(x.Message()));
    } catch (const Exception&) {
      // Refused for another reason (a unique key of the defaults).
    }
  }
  EXPECT_TRUE(LRefusees.empty()) << testing::PrintToString(LRefusees);
  // An unknown table name has to throw and not give a null table, so a misspelt name in a test
  // shows up at once.
  EXPECT_THROW(A.Table(u"PASDETABLE"), EInvalidOperation);
}

// An article made for a form writes through it without a reference error,
// though its memory table accepts the references empty.
template <class TForme>
std::string ErreursEcritureArticleRequis(TBaseFormesScoEssai& b, TArticlesRequisEssai& A,
                                         const char16_t* ANom) {
  // An absent form gives a text that is not empty, which the caller counts as a failure.
  TForme* f = b.Forme<TForme>(ANom);
  if (!f) return "forme absente";
  const uint32_t n = A.CreerPourForme(f);
  TStockeDe<TForme> w;
  IPtr<IErreur> e;
  // The record is taken from the table after its creation, so the write sees the references that
  // CreerPourForme filled in and not a record prepared by the test.
  f->ConvertirEcriture(f->GetTable()->Enregistrement(n), &w, e, n, 1);
  return ArbreErreurs(e);
}

TEST(ArticlesRequis, ReferencesDeclareesParLaForme) {
  TBaseFormesScoEssai b;
  b.Nouvelle();
  TArticlesRequisEssai A(b);
  // A braced list is evaluated from left to right, so these calls run in the order written. They
  // share b and A, and each one leaves its article in the base for those that follow.
  const std::pair<const char16_t*, std::string> LCas[] = {
      {u"SESSIONCONSEIL",
       ErreursEcritureArticleRequis<TNetSessionConseil>(b, A, u"SESSIONCONSEIL")},
      {u"RELATIONITEMNIVEAU",
       ErreursEcritureArticleRequis<TNetRelationItemNiveau>(b, A, u"RELATIONITEMNIVEAU")},
      {u"RELATIONNIVEAUPERIODENOTATION",
       ErreursEcritureArticleRequis<TNetRelationNiveauPeriodeNotation>(
           b, A, u"RELATIONNIVEAUPERIODENOTATION")},
      {u"RELATIONPROFMETAMATIERE",
       ErreursEcritureArticleRequis<TNetRelationProfMetaMatiere>(b, A, u"RELATIONPROFMETAMATIERE")},
      {u"RELATIONDOCUMENTJOINTTAF", ErreursEcritureArticleRequis<TNetRelationDocumentJointTAF>(
                                        b, A, u"RELATIONDOCUMENTJOINTTAF")},
  };
  for (const auto& [LNom, LErreurs] : LCas)
    EXPECT_TRUE(LErreurs.empty()) << VersUtf8(LNom) << "\n" << LErreurs;
  // One shared article per target table (the first relation goes: a level
  // takes part in a period once).
  for (uint32_t x : b.Xi()->XiRelationNiveauPeriodeNotation()->GetNumerosArticles())
    b.Xi()->XiRelationNiveauPeriodeNotation()->Supprimer(x);
  // The change given as a function sets a field of the new record, while the required references
  // are still filled by the fixture.
  const uint32_t n = A.CreerPourForme(
      b.Forme<TNetRelationNiveauPeriodeNotation>(u"RELATIONNIVEAUPERIODENOTATION"),
      [](TypeRelationNiveauPeriodeNotation& r) { r.OrigineCreation = OCRNPN_Utilisateur; });
  TXiRelationNiveauPeriodeNotation* t = b.Xi()->XiRelationNiveauPeriodeNotation();
  EXPECT_NE(t->Article(n).NumeroNiveau, 0u);
  // Partage gives the one article that serves as common target for a table, so the level chosen
  // here must be that one and not a new level made for this relation.
  EXPECT_EQ(t->Article(n).NumeroNiveau, A.Partage(b.Xi()->XiNiveau()));
}

// Articles already in the base, made without the references that their form
// requires, are completed in place: required ones point at the shared
// articles, optional ones stay empty, and the section then writes.
TEST(ArticlesRequis, ArticlesExistantsCompletes) {
  TBaseFormesScoEssai b;
  b.Nouvelle();
  TArticlesRequisEssai A(b);
  TXiRelationEleveCompetence* t = b.Xi()->XiRelationEleveCompetence();
  TypeRelationEleveCompetence r;
  t->ValeursParDefaut(r);
  // Written past the table's checks, as an older base may hold it.
  const uint32_t n = t->DoCreer(&r);
  auto* f = b.Forme<TNetRelationEleveCompetence>(u"RELATIONELEVECOMPETENCE");
  ASSERT_TRUE(f);
  auto ErreursEcriture = [&] {
    TypeNetRelationEleveCompetence w;
    IPtr<IErreur> e;
    f->ConvertirEcriture(t->Enregistrement(n), &w, e, n, 1);
    return ArbreErreurs(e);
  };
  // Checks the starting point: if the incomplete article already wrote without an error, the
  // success expected after the completion would prove nothing.
  EXPECT_FALSE(ErreursEcriture().empty());
  EXPECT_GE(A.CompleterArticlesExistants(), 1);
  EXPECT_EQ(ErreursEcriture(), "");
  EXPECT_EQ(t->Article(n).NumeroEleve, A.Partage(b.Xi()->XiEleve()));
  EXPECT_EQ(t->Article(n).NumeroCompetence, A.Partage(b.Xi()->XiCompetence()));
  // This reference is required too, so it must be filled; the next line covers the other side, an
  // optional reference that must stay 0.
  EXPECT_NE(t->Article(n).NumeroRelationElevePilier, 0u);
  EXPECT_EQ(t->Article(n).NumeroNiveauDAcquisition, 0u);
  // Shared articles made during a pass are completed by the next ones,
  // until nothing is left.
  int32_t LPasses = 0;
  // A pass that completes nothing ends the loop before the counter moves. If five passes in a row
  // still find work, LPasses reaches 5, the loop gives up and the check below fails instead of
  // running on forever.
  while (A.CompleterArticlesExistants() > 0 && ++LPasses < 5) {
  }
  EXPECT_LT(LPasses, 5);
}

// --- Grading services.

TEST_F(FormesQCM, ServiceParGenreEtClasseOuGroupe) {
  b.Nouvelle();
  TArticlesRequisEssai A(b);
  const uint32_t LProfesseur = A.Creer(b.Xi()->XiProfesseur());
  const uint32_t LSousMatiere = A.Creer(b.Xi()->XiSousMatiere());
  // A subject whose Ident names no sub-subject.
  auto Matiere = [&] {
    return A.Creer(b.Xi()->XiMatiere(), [&](TypeMatiere& r) { r.Libelle = A.Texte(); });
  };
  uint32_t LMatiere = Matiere();
  // Subjects and sub-subjects each have their own Idents, so the same value may exist in both
  // tables. The last case needs a subject Ident that is unknown among the sub-subjects, hence new
  // subjects until one fits.
  while (b.Xi()->XiSousMatiere()->GetNumeroParIdent(b.Xi()->XiMatiere()->GetIdent(LMatiere)) != 0)
    LMatiere = Matiere();
  const uint32_t LClasse = A.Creer(b.Xi()->XiClasse(), [&](TypeClasse& r) { r.Nom = A.Texte(); });
  const uint32_t LGroupe = A.Creer(b.Xi()->XiGroupe(), [&](TypeGroupe& r) {
    r.NomKIV = A.Texte();
    r.NomMALVERO = A.Texte();
  });
  // The stored side of each case uses these Idents, the expected memory side uses the article
  // numbers.
  const uint32_t IM = b.Xi()->XiMatiere()->GetIdent(LMatiere);
  const uint32_t ISM = b.Xi()->XiSousMatiere()->GetIdent(LSousMatiere);
  const uint32_t IC = b.Xi()->XiClasse()->GetIdent(LClasse),
                 IG = b.Xi()->XiGroupe()->GetIdent(LGroupe);
  // EstService decides how IdentMatiere is understood: true gives GS_Matiere and a lookup among
  // the subjects, false gives GS_SousMatiere and a lookup among the sub-subjects. The zeros in the
  // second group of numbers mean that nothing was found or nothing was given.
  struct TCas {
    bool EstService;
    uint32_t IdentMatiere, IdentClasse, IdentGroupe;
    TypeGenreService Genre;
    uint32_t Matiere, Classe, Groupe;
    std::vector<const char*> Erreurs;  // on reading and on writing
  } LCas[] = {
      {true, IM, IC, 0, GS_Matiere, LMatiere, LClasse, 0, {}},
      {false, ISM, 0, IG, GS_SousMatiere, LSousMatiere, 0, LGroupe, {}},
      {true, IM, IC, IG, GS_Matiere, LMatiere, LClasse, LGroupe, {}},
      // Neither class nor group: both reported.
      {true,
       IM,
       0,
       0,
       GS_Matiere,
       LMatiere,
       0,
       0,
       {"Article inexistant TXiClasse", "Article inexistant TXiGroupe"}},
      // A sub-subject service resolves among the sub-subjects only.
      {false, IM, IC, 0, GS_SousMatiere, 0, LClasse, 0, {"Article inexistant TXiSousMatiere"}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(testing::Message()
                 << c.EstService << " " << c.IdentClasse << " " << c.IdentGroupe);
    TypeNetService s;
    s.Ident = 4;
    s.EstService = c.EstService;
    s.IdentMatiere = c.IdentMatiere;
    s.IdentClasse = c.IdentClasse;
    s.IdentGroupe = c.IdentGroupe;
    s.IdentProfesseur = b.Xi()->XiProfesseur()->GetIdent(LProfesseur);
    // A stored value that has no effect afterwards: the record written back below must hold 0
    // here, unlike IdentServicePere, which makes the round trip unchanged.
    s.IdentRelationMatiereMEFGEP = 7;
    s.IdentServicePere = 12345;
    s.VolumeHoraire = TypeDuree(0.5);
    TypeService m;
    // Set to false so that the check for true shows that the reading sets the field.
    m.Visible = false;
    const std::string e = Lire<TNetService>(u"SERVICE", s, m);
    EXPECT_EQ(m.GenreService, c.Genre);
    EXPECT_EQ(m.NumeroMatiere, c.Matiere);
    EXPECT_EQ(m.NumeroClasse, c.Classe);
    EXPECT_EQ(m.NumeroGroupe, c.Groupe);
    EXPECT_EQ(m.NumeroProfesseur, LProfesseur);
    EXPECT_EQ(m.IdentServicePere, 12345u) << "a plain number";
    EXPECT_TRUE(m.VolumeHoraire == TypeDuree(0.5));
    EXPECT_TRUE(m.Visible);
    if (c.Erreurs.empty()) {
      EXPECT_TRUE(e.empty()) << e;
    }
    for (const char* t : c.Erreurs) EXPECT_TRUE(Contient(e, t)) << e;
    // The record just read is written again, so one case checks both directions. An unresolved
    // reference became 0 in memory and its Ident cannot come back, which is why the Idents are
    // compared only for the cases without errors.
    TypeNetService w;
    const std::string x = EcrireNet<TNetService>(u"SERVICE", m, w);
    EXPECT_EQ(w.EstService, c.EstService);
    EXPECT_EQ(w.IdentRelationMatiereMEFGEP, 0u);
    EXPECT_EQ(w.IdentServicePere, 12345u);
    // With neither class nor group, the writing must report both tables, as the reading did. The
    // rest of the round trip is skipped for every case that expects errors.
    if (!c.Erreurs.empty()) {
      if (c.Classe == 0 && c.Groupe == 0) {
        EXPECT_TRUE(Contient(x, "TXiClasse")) << x;
        EXPECT_TRUE(Contient(x, "TXiGroupe")) << x;
      }
      continue;
    }
    EXPECT_TRUE(x.empty()) << x;
    EXPECT_EQ(w.IdentMatiere, c.IdentMatiere);
    EXPECT_EQ(w.IdentClasse, c.IdentClasse);
    EXPECT_EQ(w.IdentGroupe, c.IdentGroupe);
  }
}

// Refuses every change of one article.
class THookRefusQCM : public THookXi {
 public:
  TS_CLASSE(THookRefusQCM, THookXi)
  THookRefusQCM(TCustomXi* ATable, uint32_t ANumero) : THookXi(ATable), FNumero(ANumero) {}
  // Returning false refuses the change. Every other article of the table passes, so the test can
  // see whether the work goes on after one refusal.
  bool AvantModification(uint32_t ANumero, const void*, const void*) override {
    return ANumero != FNumero;
  }
  // The hook keeps no state that a transaction could alter, so there is nothing to copy, and
  // Rollback and Commit have nothing to do.
  std::unique_ptr<TCopieHookXi> InitTrans() override { return nullptr; }
  void Rollback(TCopieHookXi*) override {}
  void Commit(TCopieHookXi*) override {}

 private:
  uint32_t FNumero;
};

TEST_F(FormesQCM, VolumeEnPlacesDevientUneDureeApresLaLecture) {
  b.Nouvelle();
  TArticlesRequisEssai A(b);
  TXiService* t = b.Xi()->XiService();
  // Services told apart by their class.
  auto Service = [&] {
    // Each service gets a class of its own, made with a fresh name, so that the three services do
    // not collide.
    const uint32_t c = A.Creer(b.Xi()->XiClasse(), [&](TypeClasse& r) { r.Nom = A.Texte(); });
    return A.Creer(t, [&](TypeService& r) { r.NumeroClasse = c; });
  };
  // LRefuse is created and read before the others. A post-reading loop that stopped at the first
  // refusal would thus leave LTrois and LUne unconverted and be noticed.
  const uint32_t LRefuse = Service(), LTrois = Service(), LUne = Service();
  const TypeDuree LInitial = t->Article(LTrois).VolumeHoraire;
  const TParametresGrille* g = b.Xi()->ParametresGrille();
  // A place that lasts no time would make the converted volumes say nothing, so this is checked
  // before the work begins.
  ASSERT_GT(static_cast<double>(g->DureeDePlaces(1)), 0.0);
  ASSERT_TRUE(LInitial == t->Article(LRefuse).VolumeHoraire);

  b.Instancier(TypeVersion{22, 5, 0, 0}, PCV_NEBRIX);
  TDictionnaireConvertisseurs d;
  // The converters go into a dictionary that the reading fills and that TraiterPostLecture empties
  // into the tables later. The form finds its converter there under
  // KConvertisseurVolumeHoraireService.
  DeclarationService().Convertisseurs(*b.Net, d);
  ASSERT_TRUE(d.ContainsKey(KConvertisseurVolumeHoraireService));
  auto* f = b.Forme<TNetServiceScoAvant23_0_0>(u"SERVICE");
  ASSERT_NE(f, nullptr);
  f->SetConvertisseurs(&d);
  for (const auto& [n, LPlaces] :
       {std::pair{LRefuse, 2u}, std::pair{LTrois, 3u}, std::pair{LUne, 1u}}) {
    TypeNetServiceScoAvant23_0_0 s;
    // The Ident is what ties the stored count to its service: the conversion is put off, and by
    // then only the Ident can lead back to the article.
    s.Ident = t->GetIdent(n);
    s.VolumeHorairePlaces = LPlaces;
    // A copy of the article, so the reading changes m and leaves the table alone. That is why the
    // table is checked separately after the loop.
    TypeService m = t->Article(n);
    IPtr<IErreur> e;
    f->ConvertirLecture(&s, &m, e, 1);
    EXPECT_TRUE(m.VolumeHoraire == LInitial) << "kept until the whole base is read";
  }
  // d is a local object, so the form must let go of its address before the test ends.
  f->SetConvertisseurs(nullptr);
  EXPECT_TRUE(t->Article(LTrois).VolumeHoraire == LInitial);

  // Added after the readings, so that the refusal concerns the deferred change alone.
  t->AjouterHook(CreerNonCompte<THookRefusQCM>(t, LRefuse));
  IPtr<IErreur> e;
  // The counts noted during the reading become durations here: 3 places give DureeDePlaces(3), 1
  // place gives DureeDePlaces(1). The errors are gathered in e and no exception reaches the test.
  d.TraiterPostLecture(e);
  EXPECT_TRUE(t->Article(LTrois).VolumeHoraire == g->DureeDePlaces(3));
  EXPECT_TRUE(t->Article(LUne).VolumeHoraire == g->DureeDePlaces(1));
  // The refused change is reported; the services after it are converted.
  EXPECT_TRUE(t->Article(LRefuse).VolumeHoraire == LInitial);
  const std::string LErreurs = ArbreErreurs(e);
  // The error tree has to name both the converter and the Ident of the service, so that a user can
  // find the record left with its former volume.
  EXPECT_TRUE(Contient(LErreurs, VersUtf8(KConvertisseurVolumeHoraireService).c_str())) << LErreurs;
  EXPECT_TRUE(Contient(LErreurs, ("Service " + std::to_string(t->GetIdent(LRefuse))).c_str()))
      << LErreurs;
}

// Writes the layout of files below 23: the volume as a count of places,
// taken from Places() by the service's Ident.
class TEncodeurServiceAvant23 : public TNetXiScoType<TypeService, TypeNetServiceScoAvant23_0_0> {
 public:
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // Static because the form is built by ConstruireForme and the test has no instance at hand to
  // fill. The map therefore outlives a test and has to be cleared before use.
  static std::map<uint32_t, uint32_t>& Places() {
    static std::map<uint32_t, uint32_t> v;
    return v;
  }

 protected:
  // Starts from the references of the current service form, then narrows them with the type
  // information of the older layout, so the two declarations do not have to be kept in step by
  // hand.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesService(r);
    GarderReferencesPresentes(r, InfoType<TypeNetServiceScoAvant23_0_0>());
  }
  void ApresConversionVersNet(const TypeService& m, TypeNetServiceScoAvant23_0_0& s, IPtr<IErreur>&,
                              uint32_t, int32_t) override {
    // These fields are set by hand because the older record cannot get them by plain copy: the
    // kind becomes a flag, the numbers become Idents and the volume becomes a count.
    TBaseXiSco* b = BaseXiSco();
    s.EstService = m.GenreService == GS_Matiere;
    // The kind of the service chooses the table in which the number is looked up. The cast gives
    // both branches of the conditional a common pointer type.
    s.IdentMatiere = TArticlesRequisEssai::Ident(
        m.GenreService == GS_Matiere ? static_cast<TXiClientServeur_*>(b->XiMatiere())
                                     : b->XiSousMatiere(),
        m.NumeroMatiere);
    s.IdentClasse = TArticlesRequisEssai::Ident(b->XiClasse(), m.NumeroClasse);
    s.IdentGroupe = TArticlesRequisEssai::Ident(b->XiGroupe(), m.NumeroGroupe);
    // An Ident missing from the map is inserted with 0 places, so the test has to fill the map
    // before it writes the section.
    s.VolumeHorairePlaces = Places()[m.Ident];
  }
};

// The services of a 22.x section get their volume once the whole read is over.
TEST(ServicesAvant23, VolumeDUneSectionConvertiALaFinDeLaLecture) {
  // A copy of the declaration, so the shared one stays as it is for the reading. With the encoder
  // as current form and no older forms left, the base writes the layout of files below 23 even at
  // the current version.
  TDeclarationTableStockee LEncodeur = DeclarationService();
  LEncodeur.FormeCourante = &ConstruireForme<TEncodeurServiceAvant23>;
  LEncodeur.FormesAnciennes.clear();
  TBaseFormesScoEssai b({&LEncodeur});
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  TArticlesRequisEssai A(b);
  TXiService* t = b.Xi()->XiService();
  // What must be found again after the reading. The Ident is kept and not the article number,
  // since the table is emptied and filled anew in between.
  struct TLu {
    uint32_t Ident, Classe, Places;
    TypeGenreService Genre;
  };
  std::vector<TLu> LServices;
  // The map is shared by the whole program, so counts from an earlier run in the same process are
  // dropped first.
  TEncodeurServiceAvant23::Places().clear();
  // One service of each kind, with 3 places and 1 place, so that the kind, the lookup of the
  // subject and the volume differ between the two.
  for (const auto& p : {std::pair{GS_Matiere, 3u}, std::pair{GS_SousMatiere, 1u}}) {
    const TypeGenreService LGenre = p.first;
    const uint32_t c = A.Creer(b.Xi()->XiClasse(), [&](TypeClasse& r) { r.Nom = A.Texte(); });
    const uint32_t n = A.Creer(t, [&](TypeService& r) {
      r.GenreService = LGenre;
      r.NumeroClasse = c;
    });
    LServices.push_back({t->GetIdent(n), c, p.second, LGenre});
    TEncodeurServiceAvant23::Places()[t->GetIdent(n)] = p.second;
  }
  // Gives the volume that the services must show between the end of the section and the end of the
  // whole read.
  TypeService LDefaut;
  t->ValeursParDefaut(LDefaut);
  const std::vector<uint8_t> LSection = b.EcrireSection(u"SERVICE");
  // Emptied so that whatever is found later came from the section and not from the articles
  // created above.
  t->Vider();

  // The real declaration replaces the encoder before the forms are instantiated again; in the
  // other order, the section would be read by the form that wrote it.
  b.Net->Declarations = {&DeclarationService()};
  b.Instancier(TypeVersion{22, 5, 0, 0}, PCV_NEBRIX);
  auto* f = b.Forme<TNetServiceScoAvant23_0_0>(u"SERVICE");
  ASSERT_NE(f, nullptr);
  TDictionnaireConvertisseurs d;
  DeclarationService().Convertisseurs(*b.Net, d);
  f->SetConvertisseurs(&d);
  // LireSection returns its error as text, and the empty text means success.
  EXPECT_EQ(b.LireSection(u"SERVICE", LSection.data(), LSection.size()), u"");
  f->SetConvertisseurs(nullptr);
  ASSERT_EQ(t->NbArticles(), 2);
  for (const TLu& l : LServices) {
    // Looked up by Ident, because the numbers given while reading need not match those from before
    // Vider.
    const TypeService& r = t->Article(t->GetNumeroParIdent(l.Ident));
    EXPECT_EQ(r.GenreService, l.Genre);
    EXPECT_EQ(r.NumeroClasse, l.Classe);
    EXPECT_TRUE(r.VolumeHoraire == LDefaut.VolumeHoraire)
        << "the initial value until the read is over";
  }
  IPtr<IErreur> e;
  // Only now do the volumes change, from the default to DureeDePlaces(3) and DureeDePlaces(1). All
  // services must convert, so e must stay null.
  d.TraiterPostLecture(e);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  for (const TLu& l : LServices)
    EXPECT_TRUE(t->Article(t->GetNumeroParIdent(l.Ident)).VolumeHoraire ==
                b.Xi()->ParametresGrille()->DureeDePlaces(l.Places))
        << l.Places;
}

// --- Classes and pillars below 21.

TEST_F(FormesQCM, ClasseLieeAMathEnP2GagneCSCT) {
  b.Nouvelle();
  // The classes 1 to 8 that the relations name.
  TArticlesRequisEssai A(b);
  // The relations below use the literal numbers 4, 5, 6 and 8, so the table must hold at least
  // eight classes first.
  while (b.Xi()->XiClasse()->NbArticles() < 8)
    A.Creer(b.Xi()->XiClasse(), [&](TypeClasse& r) { r.Nom = A.Texte(); });
  // One counter serves pillars and levels alike, so no two of them get the same order.
  int32_t LOrdre = 0;
  auto Pilier = [&](const char16_t* c) {
    TypePilierDeCompetence r;
    r.Code = c;
    r.Ordre = ++LOrdre;
    return Creer(b.Xi()->XiPilierDeCompetence(), r);
  };
  auto Palier = [&](const char16_t* c) {
    TypePalier r;
    r.Code = r.Libelle = c;
    r.Ordre = ++LOrdre;
    return Creer(b.Xi()->XiPalier(), r);
  };
  const uint32_t LMath = Pilier(u"MATH"), LCSCT = Pilier(u"CSCT"), LP1 = Palier(u"P1"),
                 LP2 = Palier(u"P2");
  auto Relation = [&](uint32_t c, uint32_t p, uint32_t s) {
    TypeRelationClassePilierDeCompetence r;
    r.NumeroClasse = c;
    r.NumeroPilierDeCompetence = p;
    r.NumeroPalier = s;
    Creer(b.Xi()->XiRelationClassePilierDeCompetence(), r);
  };
  // Four situations: class 4 has MATH at P2 and must gain CSCT, class 5 has MATH but at P1, class
  // 6 already has CSCT and no MATH, class 8 is like class 4. Only 4 and 8 are expected in the
  // calls.
  Relation(4, LMath, LP2);
  Relation(5, LMath, LP1);
  Relation(6, LCSCT, LP2);
  Relation(8, LMath, LP2);
  Services->Echec = true;  // refused creations are swallowed
  auto c = Nouveau<TConvertisseurRelationClassePilierDeCompetenceAvant21>(b.Xi());
  IPtr<IErreur> e;
  c->Convertir(e);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  const std::string p = " " + std::to_string(LCSCT) + " " + std::to_string(LP2);
  EXPECT_EQ(Services->Appels, (std::vector<std::string>{"Pilier 4" + p, "Pilier 8" + p}));
  // The refused run created nothing, so a second run must attempt the same two creations. This
  // time they succeed, and the table goes from 4 relations to 6.
  Services->Echec = false;
  Services->Appels.clear();
  c->Convertir(e);
  EXPECT_EQ(Services->Appels.size(), 2u);
  EXPECT_EQ(b.Xi()->XiRelationClassePilierDeCompetence()->NbArticles(), 6);
}

// --- Initial records.

TEST_F(FormesQCM, EpreuvesDuBrevetDansLOrdreDesLignes) {
  b.Nouvelle();
  // Three series (no agricultural one) and two meta-subjects.
  std::vector<uint32_t> LSeries;
  for (auto o : {OCES_Pre_SerieGenerale, OCES_Pre_SerieGeneraleOptionFacultative,
                 OCES_Pre_SerieProfessionnelle}) {
    TypeExamenScolaire r;
    r.OrigineCreation = o;
    r.Abreviation = u"S" + UString(1, static_cast<char16_t>(u'0' + o));
    // A new base may already contain the standard series; it is then reused, and the record
    // prepared above serves only when there is none.
    LSeries.push_back(b.Xi()->XiExamenScolaire()->GetNumeroStd(o));
    if (LSeries.back() == 0) LSeries.back() = Creer(b.Xi()->XiExamenScolaire(), r);
  }
  // The agricultural series is removed if present, so that the test also covers lines whose series
  // cannot be found: no call is expected for them.
  if (const uint32_t n =
          b.Xi()->XiExamenScolaire()->GetNumeroStd(OCES_Pre_SerieProfessionnelleOptionAgricole))
    b.Xi()->XiExamenScolaire()->Supprimer(n);
  auto MetaMatiere = [&](TypeOrigineCreationMetaMatiere o, const char16_t* l) {
    // Reuses the standard meta-subject when the base has it, since a second one of the same origin
    // would make the expected number uncertain.
    if (const uint32_t n = b.Xi()->XiMetaMatiere()->GetNumeroStd(o)) return n;
    TypeMetaMatiere r;
    r.OrigineCreation = o;
    r.Libelle = l;
    return Creer(b.Xi()->XiMetaMatiere(), r);
  };
  const uint32_t LFrancais = MetaMatiere(OCMM_Pre_Francais, u"Français");
  const uint32_t LA2 = MetaMatiere(OCMM_Pre_NiveauA2EnLangueRegionale, u"A2 régionale");
  ASSERT_NE(LFrancais, 0u);
  ASSERT_NE(LA2, 0u);
  Services->Appels.clear();
  TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere g(b.Xi());
  // With true, the manager only looks and must call no service at all; the creation itself follows
  // with false.
  g.CreerArticlesInitiaux(true);
  EXPECT_TRUE(Services->Appels.empty());
  Services->Echec = true;  // every refusal skipped, the loop goes on
  g.CreerArticlesInitiaux(false);
  std::vector<std::string> LFrancaisA2;
  // The base may hold other meta-subjects, whose calls are left out. The space after the number
  // matters: without it, subject 1 would also match the calls for subject 12.
  for (const std::string& a : Services->Appels) {
    if (a.rfind("Epreuve " + std::to_string(LFrancais) + " ", 0) == 0 ||
        a.rfind("Epreuve " + std::to_string(LA2) + " ", 0) == 0)
      LFrancaisA2.push_back(a);
  }
  // The expected notes are grouped by subject and then follow the series in LSeries. The order
  // number may depend on the series: for the regional language it is 14, 15 and 11, while French
  // has 1 everywhere.
  const auto S = [&](int i) { return std::to_string(LSeries[i]); };
  EXPECT_EQ(LFrancaisA2, (std::vector<std::string>{
                             "Epreuve " + std::to_string(LFrancais) + " " + S(0) + " 1 101 256",
                             "Epreuve " + std::to_string(LFrancais) + " " + S(1) + " 1 101 256",
                             "Epreuve " + std::to_string(LFrancais) + " " + S(2) + " 1 101 256",
                             "Epreuve " + std::to_string(LA2) + " " + S(0) + " 14 130 256 F NC",
                             "Epreuve " + std::to_string(LA2) + " " + S(1) + " 15 130 256 F NC",
                             "Epreuve " + std::to_string(LA2) + " " + S(2) + " 11 130 256 F NC",
                         }));
  for (const std::string& a : Services->Appels) EXPECT_FALSE(Contient(a, " 109 768")) << a;
}

TEST_F(FormesQCM, NiveauxEtPeriodesDesExamensBlancsSurTableVide) {
  b.Nouvelle();
  uint32_t LTroisieme = b.Xi()->XiNiveau()->GetNumeroStd(OCN_Pre_3EME);
  if (LTroisieme == 0) {
    TypeNiveau r;
    b.Xi()->XiNiveau()->ValeursParDefaut(r);
    r.OrigineCreation = OCN_Pre_3EME;
    r.Libelle = u"3ème";
    LTroisieme = b.Xi()->XiNiveau()->CreerArticle(r);
  }
  uint32_t LBrevet = 0;
  TypePeriodeNotation p;
  // Ranks run from 1 to NbArticles() inclusive. The loop goes through the whole table, so the last
  // mock exam period found would win if there were several.
  for (int32_t i = 1; i <= b.Xi()->XiPeriodeNotation()->NbArticles(); ++i) {
    const uint32_t n = b.Xi()->XiPeriodeNotation()->NumeroDeRang(i);
    if (b.Xi()->XiPeriodeNotation()->Lire(n, p) && p.OrigineCreation == OCPN_Expl_BrevetBlanc)
      LBrevet = n;
  }
  if (LBrevet == 0) {
    b.Xi()->XiPeriodeNotation()->ValeursParDefaut(p);
    p.OrigineCreation = OCPN_Expl_BrevetBlanc;
    p.Libelle = u"Brevet blanc";
    LBrevet = b.Xi()->XiPeriodeNotation()->CreerArticle(p);
  }
  auto* t = b.Xi()->XiRelationNiveauPeriodeNotation();
  t->Vider();
  TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation g(b.Xi());
  // The argument decides: with 1 nothing may be added although the table is empty, with 0 the
  // initial relations are created.
  g.CompleterTableVide(1);
  EXPECT_EQ(t->NbArticles(), 0);
  g.CompleterTableVide(0);
  // The pair of level and period has to exist, and its origin must be the one for the mock exam of
  // the last year; a pair with another origin leaves the flag false.
  bool LTrouve = false;
  TypeRelationNiveauPeriodeNotation r;
  for (int32_t i = 1; i <= t->NbArticles(); ++i)
    if (t->Lire(t->NumeroDeRang(i), r) && r.NumeroNiveau == LTroisieme &&
        r.NumeroPeriodeNotation == LBrevet)
      LTrouve = r.OrigineCreation == OCRNPN_Expl_3iemeBrevetBlanc;
  EXPECT_TRUE(LTrouve);
}

// --- The publishers' quizzes.

// Kind 16 rooted in the test folder.
class TConfigurationQCMEssai : public TConfigurationFichierExterne {
 public:
  TConfigurationQCMEssai(TBaseXiSco* ABase, UString ARacine)
      : TConfigurationFichierExterne(ABase), FRacine(std::move(ARacine)) {}
  // The inherited kinds are set up first, then the publishers' kind is declared with the test
  // folder as its root, whatever ARepertoireBase says.
  void Initialiser(const UString& ARepertoireBase) override {
    TConfigurationFichierExterne::Initialiser(ARepertoireBase);
    AjouterGenre(KGenreFichiersQCMEditeurs, FRacine, u"");
  }

 private:
  UString FRacine;
};

class TInstanciateurQCMEssai : public TInstanciateurConfigurationFichierExterne {
 public:
  TInstanciateurQCMEssai(TBaseXiSco* ABase, UString ARacine)
      : TInstanciateurConfigurationFichierExterne(ABase),
        FBase(ABase),
        FRacine(std::move(ARacine)) {}
  // Each call makes a new configuration with its own copy of the root, so the factory can be used
  // more than once.
  IPtr<IConfigurationFichierExterne> Instancier() override {
    return Nouveau<TConfigurationQCMEssai>(FBase, FRacine);
  }

 private:
  TBaseXiSco* FBase;
  UString FRacine;
};

class InstallationQCM : public FormesQCM {
 protected:
  // The base method runs first because Chemin and the base are used at once. The qcm folder has to
  // exist even for a test that puts no publisher in it.
  void SetUp() override {
    FormesQCM::SetUp();
    b.Nouvelle();
    std::filesystem::create_directories(Chemin("qcm"));
    b.Xi()->XiFichierExterne()->SetInstanciateur(
        Nouveau<TInstanciateurQCMEssai>(b.Xi(), CheminU("qcm")));
    b.Xi()->XiFichierExterne()->DefinirRepertoireBase(CheminU("base"));
    // The import: the external file's row and the quiz, as the quiz model does.
    Importateur = [this](const UString& AFichier, TypeGenreProprietaireQuestionnaire AGenre,
                         const UString& ANom, uint32_t AAuteur, uint32_t AProprietaire) {
      Imports.push_back(VersUtf8(ANom));
      // Opened in binary mode so that the size and the digest below cover the exact bytes of the
      // file.
      std::ifstream f(VersUtf8(AFichier), std::ios::binary);
      const std::string c((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      TypeFichierExterne x;
      x.Genre = KGenreFichiersQCMEditeurs;
      // Relative to the qcm folder, for instance "A/q1.xml". The publisher's folder is part of the
      // path, so files of the same name from A and B get separate rows.
      x.CheminRelatif =
          DepuisUtf8(std::filesystem::relative(VersUtf8(AFichier), Chemin("qcm")).string());
      // Size and digest are what the later runs can compare with the file on disk: one test alters
      // the length of a file, and the bytes of another at equal length.
      x.Taille = static_cast<int64_t>(c.size());
      x.Checksum = OctetsEnHexa16(CalculerMD5(c.data(), c.size()));
      // A file installed again keeps its row.
      TXiFichierExterne* LFichiers = b.Xi()->XiFichierExterne();
      // Looked up by kind and relative path. A file already known has its row modified in place
      // and keeps its Ident, so importing it again adds no second row.
      uint32_t LFichier = LFichiers->TrouverFichier(KGenreFichiersQCMEditeurs, x.CheminRelatif);
      if (LFichier != 0) {
        TypeFichierExterne a;
        LFichiers->LireExistant(LFichier, a);
        x.Ident = a.Ident;
        LFichiers->Modifier(LFichier, x);
      } else {
        LFichier = LFichiers->CreerArticle(x);
      }
      TypeQCM q;
      q.Libelle = ANom;
      q.NumeroFichierExterne = LFichier;
      q.GenreAuteur = q.GenreProprietaire = AGenre;
      q.NumeroAuteur = AAuteur;
      q.NumeroProprietaire = AProprietaire;
      // Written straight to the table, so an import leaves no trace in Services->Appels; those
      // notes are then only about publishers and deletions.
      b.Xi()->XiQCM()->CreerArticle(q);
      return true;
    };
    // The function handed out is a copy of Importateur as it stands at the time of the request,
    // not at the time of registration.
    EnregistrerFabriqueImportateurQCM([this](TBaseXiSco*) { return Importateur; });
  }
  void TearDown() override {
    // The registered factory captures this and lives outside the fixture, so it must be withdrawn
    // before the fixture is destroyed.
    EnregistrerFabriqueImportateurQCM(nullptr);
    FormesQCM::TearDown();
  }
  // Both logs are cleared first, so the checks after a run speak of that run alone.
  void Installer(bool ARechercheSeule = false) {
    Imports.clear();
    Services->Appels.clear();
    Gestionnaire.CreerArticlesInitiaux(ARechercheSeule);
  }
  // The quizzes' labels by publisher name, sorted.
  std::vector<std::string> Quiz() {
    std::vector<std::string> r;
    TypeQCM q;
    TypeQCMEditeur e;
    for (int32_t i = 1; i <= b.Xi()->XiQCM()->NbArticles(); ++i)
      if (b.Xi()->XiQCM()->Lire(b.Xi()->XiQCM()->NumeroDeRang(i), q) &&
          b.Xi()->XiQCMEditeur()->Lire(q.NumeroProprietaire, e))
        r.push_back(VersUtf8(e.NomEditeur) + "/" + VersUtf8(q.Libelle));
    std::sort(r.begin(), r.end());
    return r;
  }

  TImportateurQCM Importateur;
  std::vector<std::string> Imports;
  // Kept for the whole test, since DossiersIgnores() is asked of it after the run that skipped a
  // folder.
  TGestionnaireArticlesInitiauxQCM Gestionnaire{b.Xi()};
};

TEST_F(InstallationQCM, DeuxEditeursPuisUnFichierRetire) {
  Ecrire("qcm/A/q1.xml", "<a1/>");
  // The extension is recognised in capitals as well, while the .txt file beside it must be
  // ignored: three imports are expected from four files.
  Ecrire("qcm/A/QUIZ.XML", "<a2/>");
  Ecrire("qcm/A/notes.txt", "rien");
  Ecrire("qcm/B/q1.xml", "<b1/>");
  Installer();
  EXPECT_EQ(Quiz(), (std::vector<std::string>{"A/QUIZ.XML", "A/q1.xml", "B/q1.xml"}));
  EXPECT_EQ(b.Xi()->XiQCMEditeur()->NbArticles(), 2);
  // A second run changes nothing.
  Installer();
  EXPECT_TRUE(Imports.empty());
  EXPECT_EQ(Quiz().size(), 3u);
  // A's q1 removed: that quiz only goes.
  std::filesystem::remove(Chemin("qcm/A/q1.xml"));
  Installer();
  EXPECT_EQ(Quiz(), (std::vector<std::string>{"A/QUIZ.XML", "B/q1.xml"}));
  EXPECT_TRUE(Imports.empty());
}

TEST_F(InstallationQCM, FichierEndommageReinstalleIntactIntouche) {
  Ecrire("qcm/A/q1.xml", "<a1/>");
  Ecrire("qcm/A/q2.xml", "<a2/>");
  Ecrire("qcm/A/q3.xml", "<a3/>");
  Installer();
  ASSERT_EQ(Quiz().size(), 3u);
  Ecrire("qcm/A/q1.xml", "<a1 plus long/>");  // size
  // "<a2/>" and "<b2/>" both have five characters, so a comparison of sizes alone would miss this
  // change; the digest has to reveal it.
  Ecrire("qcm/A/q2.xml", "<b2/>");            // same size, other digest
  Installer();
  // Sorted before the comparison, so the test does not depend on the order in which the files are
  // handled.
  std::sort(Imports.begin(), Imports.end());
  EXPECT_EQ(Imports, (std::vector<std::string>{"q1.xml", "q2.xml"}));
  EXPECT_EQ(Quiz(), (std::vector<std::string>{"A/q1.xml", "A/q2.xml", "A/q3.xml"}));
  // Each damaged file's quizzes deleted together, the intact one untouched.
  for (const std::string& a : Services->Appels)
    EXPECT_TRUE(a.rfind("SupprimerTableau ", 0) == 0) << a;
  // Each damaged file has one quiz and SupprimerTableau notes each number, hence two notes for two
  // files. The intact q3.xml adds none.
  EXPECT_EQ(Services->Appels.size(), 2u);
}

// A folder whose listing fails (whoever runs the tests).
class TSystemeDossierIllisible : public TSystemeFichiersPosix {
 public:
  explicit TSystemeDossierIllisible(std::string AFin) : FFin(std::move(AFin)) {}
  // Listing receives only a descriptor, so the decision is taken here, where the path is known:
  // the descriptor is remembered when the path ends with FFin. The opening itself succeeds as
  // usual.
  int Ouvrir(const std::string& AChemin, int ADrapeaux, mode_t AMode) override {
    const int fd = TSystemeFichiersPosix::Ouvrir(AChemin, ADrapeaux, AMode);
    if (AChemin.size() >= FFin.size() &&
        AChemin.compare(AChemin.size() - FFin.size(), FFin.size(), FFin) == 0)
      FIllisibles.push_back(fd);
    return fd;
  }
  // Follows the convention of system calls, -1 with the reason in errno. Simulating the refusal
  // works even for a user whom file permissions would not stop.
  int ListerDossier(int ADossier, std::vector<TEntreeDossier>& AEntrees) override {
    if (std::find(FIllisibles.begin(), FIllisibles.end(), ADossier) != FIllisibles.end()) {
      errno = EACCES;
      return -1;
    }
    return TSystemeFichiersPosix::ListerDossier(ADossier, AEntrees);
  }
  int Fermer(int ADescripteur) override {
    // Forgotten on closing, because the system reuses descriptor numbers: a later folder with the
    // same number would otherwise be refused too.
    std::erase(FIllisibles, ADescripteur);
    return TSystemeFichiersPosix::Fermer(ADescripteur);
  }

 private:
  std::string FFin;
  std::vector<int> FIllisibles;
};

TEST_F(InstallationQCM, DossierIllisibleNeSupprimeRien) {
  Ecrire("qcm/A/q1.xml", "<a1/>");
  Ecrire("qcm/B/q1.xml", "<b1/>");
  Installer();
  ASSERT_EQ(Quiz().size(), 2u);
  std::filesystem::remove(Chemin("qcm/B/q1.xml"));
  {
    // The inner block limits the substitution to a single run. LSubstitution is declared last and
    // so destroyed first, while the system it refers to still exists.
    TSystemeDossierIllisible LSysteme("/qcm/A");
    TSubstitutionSystemeFichiers LSubstitution(LSysteme);
    Installer();
  }
  // A's quiz kept, B's (whose file went) deleted.
  EXPECT_EQ(Quiz(), (std::vector<std::string>{"A/q1.xml"}));
  ASSERT_EQ(Gestionnaire.DossiersIgnores().size(), 1u);
  EXPECT_TRUE(Contient(VersUtf8(Gestionnaire.DossiersIgnores()[0]), "A illisible"))
      << VersUtf8(Gestionnaire.DossiersIgnores()[0]);
}

TEST_F(InstallationQCM, LienHorsDeLaRacineNonSuivi) {
  // Two links lead out of the qcm folder: a folder placed as if it were a publisher, and a file
  // inside a real publisher's folder. Neither may give a quiz, while the ordinary file beside the
  // link is imported as usual.
  Ecrire("ailleurs/q1.xml", "<x/>");
  std::filesystem::create_directory_symlink(Chemin("ailleurs"), Chemin("qcm/Pirate"));
  Ecrire("qcm/A/q1.xml", "<a1/>");
  std::filesystem::create_symlink(Chemin("ailleurs/q1.xml"), Chemin("qcm/A/lien.xml"));
  Installer();
  EXPECT_EQ(Quiz(), (std::vector<std::string>{"A/q1.xml"}));
  EXPECT_EQ(Imports, (std::vector<std::string>{"q1.xml"}));
}

TEST_F(InstallationQCM, RechercheSeuleEtSansImport) {
  Ecrire("qcm/A/q1.xml", "<a1/>");
  // In search mode even the publisher is not created, so the base stays as it was.
  Installer(true);
  EXPECT_EQ(b.Xi()->XiQCMEditeur()->NbArticles(), 0);
  EXPECT_TRUE(Imports.empty());
  // Without an import: the publisher is made, nothing imported.
  EnregistrerFabriqueImportateurQCM(nullptr);
  Installer();
  EXPECT_EQ(b.Xi()->XiQCMEditeur()->NbArticles(), 1);
  EXPECT_TRUE(Quiz().empty());
}

}  // namespace formes_qcm
}  // namespace tessaron
