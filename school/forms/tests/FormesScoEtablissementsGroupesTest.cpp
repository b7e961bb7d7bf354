// The stored forms of the establishments, tags, streams, functions, kinds,
// grades, groups, the operations journal, inspectors, class parts, periods,
// poles and weightings: the form chosen by version and product, the older
// layouts and what their reading sets, the particular conversions, and the
// initial records with the services faked.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/DictionnaireConvertisseurs.h"
#include "essais/DossierEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/forms/people/FormesScoFonctionsGrades.h"
#include "school/forms/settings/FormesScoEtablissementsGroupesOutils.h"
#include "school/forms/settings/FormesScoInformationBase.h"
#include "school/forms/structure/FormesScoEtablissementsPartitions.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/tests/FormesScoGroupesEssai.h"
#include "school/forms/timetable/FormesScoEtiquettesRemplacements.h"
#include "school/interfaces/grading/ServiceSco_LivretScolaire.h"
#include "school/interfaces/people/ServiceSco_FonctionProf.h"
#include "school/interfaces/people/ServiceSco_Grade.h"
#include "school/interfaces/people/ServiceSco_PoleDisciplinaire.h"
#include "school/interfaces/structure/ServiceSco_EtablissementBase.h"
#include "school/interfaces/structure/ServiceSco_Filiere.h"
#include "school/interfaces/structure/ServiceSco_GenreEtablissement.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_PeriodeCalendrier.h"
#include "school/interfaces/structure/ServiceSco_Ponderation.h"
#include "school/interfaces/timetable/ServiceSco_EtiquetteCours.h"
#include "school/model/structure/TableSco_Entete.h"

// The services that the initial-record creators call, faked over a school
// base: each creation makes the article in the memory table and is noted in
// a journal; a call whose name is in Echecs raises instead. Installed in the
// base's list of service proxies for the life of TServicesEGEssai.
namespace tessaron::formes_sco_eg {
using namespace essai;

// One journal is shared by all the fakes of a base, so Appels gives the order of the calls across
// services. Echecs can be changed during a test to refuse a call and then allow it again.
struct TJournalServicesEG {
  TBaseXiSco* B = nullptr;
  std::vector<std::string> Appels;
  std::set<std::string> Echecs;
  // An entry is the name alone, or the name and the argument joined by a space, as in "Grade.Creer
  // PEGC". The entry is added before the refusal is raised, so refused calls are counted too.
  // Echecs is compared with the name without its argument: it refuses all the calls of that
  // method.
  void Noter(const std::string& ANom, const UString& AArgument = {}) {
    Appels.push_back(AArgument.empty() ? ANom : ANom + " " + VersUtf8(AArgument));
    if (Echecs.contains(ANom)) throw Exception(u"refusé");
  }
};

// Common base of the fakes. The journal is held by a plain pointer and must outlive the services
// that write to it.
class TServiceEGEssai : public TObjetInterfacable {
 public:
  explicit TServiceEGEssai(TJournalServicesEG* AJournal) : TObjetInterfacable(true), J(AJournal) {}

 protected:
  TJournalServicesEG* J;
};

// Makes a fake from an interface and the methods written as its last arguments. The class derives
// directly from the interface, so the body has to give each of its pure methods. The body is
// variadic so that a comma outside parentheses does not cut it.
#define TS_SERVICE_EG_ESSAI(NomClasse, Interface, ...)                 \
  class NomClasse : public TServiceEGEssai, public virtual Interface { \
   public:                                                             \
    TS_CLASSE(NomClasse, TObjetInterfacable)                           \
    TS_INTERFACES(Interface)                                           \
    using TServiceEGEssai::TServiceEGEssai;                            \
    __VA_ARGS__                                                        \
  };
// The same over a service whose other methods are not applicable.
#define TS_SERVICE_EG_ESSAI_PARTIEL(NomClasse, Interface, ...)                  \
  class NomClasse : public TServiceEGEssai, public TNonApplicable_##Interface { \
   public:                                                                      \
    TS_CLASSE(NomClasse, TObjetInterfacable)                                    \
    TS_INTERFACES(Interface)                                                    \
    using TServiceEGEssai::TServiceEGEssai;                                     \
    __VA_ARGS__                                                                 \
  };

// The two services whose interfaces hold more than the creators call.
class TEtablissementBaseEssai : public TServiceEGEssai,
                                public TNonApplicable_IServiceEtablissementBase {
 public:
  TS_CLASSE(TEtablissementBaseEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceEtablissementBase)
  using TServiceEGEssai::TServiceEGEssai;
  // The call is noted and nothing is created: n keeps the value the caller gave it and the table
  // stays as it was.
  void Creer(const TypeRangEtablissement&, const UString& ANom, const UString&,
             uint32_t&) override {
    J->Noter("EtablissementBase.Creer", ANom);
  }
};

TS_SERVICE_EG_ESSAI_PARTIEL(
    TEtiquetteCoursEssai, IServiceEtiquetteCours,
    void CreerSurModele(TypeEtiquetteCours& r, uint32_t& n) override {
      // In the fakes that create, Noter comes first: when it raises, the line that makes the
      // article is not reached and the table stays unchanged.
      J->Noter("EtiquetteCours.CreerSurModele", r.Raison);
      n = J->B->XiEtiquetteCours()->CreerArticle(r);
    } void ModifierRaison(uint32_t n, const UString& ARaison) override {
      J->Noter("EtiquetteCours.ModifierRaison", ARaison);
      // Works on a copy of the article and writes it back whole, so the code, the labels and the
      // origin survive the change of reason.
      TypeEtiquetteCours r = J->B->XiEtiquetteCours()->Article(n);
      r.Raison = ARaison;
      J->B->XiEtiquetteCours()->Modifier(n, r);
    })

TS_SERVICE_EG_ESSAI_PARTIEL(
    TFiliereEssai, IServiceFiliere,
    void Creer(const TypeGenreFiliere& g, const UString& c, const UString& l, uint32_t& n)
        override {
          // The journal keeps the short label only; the genre and the long label are to be checked
          // on the article.
          J->Noter("Filiere.Creer", c);
          TypeFiliere r;
          // The defaults go in first, then the values received. The service is given no origin, so
          // the article has the default one until its creator sets another.
          J->B->XiFiliere()->ValeursParDefaut(r);
          r.Genre = g;
          r.LibelleCourt = c;
          r.LibelleLong = l;
          n = J->B->XiFiliere()->CreerArticle(r);
        })

class TGroupeEssai : public TServiceEGEssai, public TNonApplicable_IServiceGroupe {
 public:
  TS_CLASSE(TGroupeEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceGroupe)
  using TServiceEGEssai::TServiceEGEssai;
  // The single name received fills both the KIV and the MALVERO names; the two booleans are
  // ignored.
  void Creer(const UString& ANom, bool, bool, uint32_t& n) override {
    J->Noter("Groupe.Creer", ANom);
    TypeGroupe r;
    J->B->XiGroupe()->ValeursParDefaut(r);
    r.NomKIV = r.NomMALVERO = ANom;
    n = J->B->XiGroupe()->CreerArticle(r);
  }
};

TS_SERVICE_EG_ESSAI_PARTIEL(
    TFonctionProfEssai, IServiceFonctionProf,
    void Creer(const TypeOrigineCreationFonctionProf& o, const UString& l, uint32_t& n) override {
      J->Noter("FonctionProf.Creer", l);
      TypeFonctionProf r;
      J->B->XiFonctionProf()->ValeursParDefaut(r);
      // This service does receive the origin, so the article is complete as soon as it is made.
      r.OrigineCreation = o;
      r.Libelle = l;
      n = J->B->XiFonctionProf()->CreerArticle(r);
    })

class TGenreEtablissementEssai : public TServiceEGEssai,
                                 public TNonApplicable_IServiceGenreEtablissement {
 public:
  TS_CLASSE(TGenreEtablissementEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceGenreEtablissement)
  using TServiceEGEssai::TServiceEGEssai;
  // Takes a label and nothing else. The special origin of a predefined kind is therefore put on
  // the article afterwards, by the creator that called.
  void Creer(const UString& l, uint32_t& n) override {
    J->Noter("GenreEtablissement.Creer", l);
    TypeGenreEtablissement r;
    J->B->XiGenreEtablissement()->ValeursParDefaut(r);
    r.Libelle = l;
    n = J->B->XiGenreEtablissement()->CreerArticle(r);
  }
};

TS_SERVICE_EG_ESSAI_PARTIEL(
    TGradeEssai, IServiceGrade, void Creer(const UString& l, uint32_t& n) override {
      // As for the kinds of establishment, the article starts with the default origin.
      J->Noter("Grade.Creer", l);
      TypeGrade r;
      J->B->XiGrade()->ValeursParDefaut(r);
      r.Libelle = l;
      n = J->B->XiGrade()->CreerArticle(r);
    })

TS_SERVICE_EG_ESSAI(
    TLivretScolaireEssai, IServiceLivretScolaire, void SynchroniserBaseDepuisXml() override {
      // The call leaves a trace and fills no table, so a test may ask for it several times and
      // find the same starting point.
      J->Noter("LivretScolaire.SynchroniserBaseDepuisXml");
    } void AjouterAutresEnseignements() override{})

class TPartieDeClasseEssai : public TServiceEGEssai, public TNonApplicable_IServicePartieDeClasse {
 public:
  TS_CLASSE(TPartieDeClasseEssai, TObjetInterfacable)
  TS_INTERFACES(IServicePartieDeClasse)
  using TServiceEGEssai::TServiceEGEssai;
  // c is the class and p the partition, both stored as numbers of the memory tables; the boolean
  // is ignored.
  void Creer(const UString& ANom, uint32_t c, uint32_t p, bool, uint32_t& n) override {
    J->Noter("PartieDeClasse.Creer", ANom);
    TypePartieDeClasse r;
    J->B->XiPartieDeClasse()->ValeursParDefaut(r);
    r.Nom = ANom;
    r.NumeroClasse = c;
    r.NumeroPartition = p;
    n = J->B->XiPartieDeClasse()->CreerArticle(r);
  }
  // Noted without making a part, and the number returned to the caller is left as it was.
  void CreerParGenerationAuto(const UString&, uint32_t, uint32_t,
                              const TypeGenreGenerationAutomatiquePartie&, uint32_t,
                              uint32_t&) override {
    J->Noter("PartieDeClasse.CreerParGenerationAuto");
  }
};

class TPeriodeCalendrierEssai : public TServiceEGEssai,
                                public TNonApplicable_IServicePeriodeCalendrier {
 public:
  TS_CLASSE(TPeriodeCalendrierEssai, TObjetInterfacable)
  TS_INTERFACES(IServicePeriodeCalendrier)
  using TServiceEGEssai::TServiceEGEssai;
  // The origin, the label and the domain of weeks are carried to the article. The unnamed number
  // is ignored.
  void Creer(const TypeOrigineCreationPeriodeCalendrier& o, const UString& l, const TypeDomaine& d,
             uint32_t, uint32_t& n) override {
    J->Noter("PeriodeCalendrier.Creer", l);
    TypePeriodeCalendrier r;
    J->B->XiPeriodeCalendrier()->ValeursParDefaut(r);
    r.OrigineCreation = o;
    r.Libelle = l;
    r.DomainePeriode = d;
    n = J->B->XiPeriodeCalendrier()->CreerArticle(r);
  }
  // Leaves the period in the table: a test can see that a deletion was asked for, not its effect.
  void Supprimer(uint32_t) override { J->Noter("PeriodeCalendrier.Supprimer"); }
};

TS_SERVICE_EG_ESSAI_PARTIEL(
    TPoleDisciplinaireEssai, IServicePoleDisciplinaire,
    void Creer(const UString& l, uint32_t& n) override {
      J->Noter("PoleDisciplinaire.Creer", l);
      TypePoleDisciplinaire r;
      J->B->XiPoleDisciplinaire()->ValeursParDefaut(r);
      r.Libelle = l;
      n = J->B->XiPoleDisciplinaire()->CreerArticle(r);
    })

TS_SERVICE_EG_ESSAI_PARTIEL(
    TPonderationEssai, IServicePonderation,
    void Creer(double a, double b, bool s, uint32_t& n) override {
      // The two figures do not appear in the journal; they are read from the article, a as its
      // numerator and b as its denominator.
      J->Noter("Ponderation.Creer");
      TypePonderation r;
      J->B->XiPonderation()->ValeursParDefaut(r);
      r.Numerateur = a;
      r.Denominateur = b;
      r.DepuisSTSWEB = s;
      n = J->B->XiPonderation()->CreerArticle(r);
    })

#undef TS_SERVICE_EG_ESSAI

class TProxyEGEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEGEssai, TProxyServiceInvocable)
  explicit TProxyEGEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  // Empty: nothing is sent anywhere, and the calls of the tests are those that reach the service
  // set on the proxy.
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// Every fake service above in the base's proxy list, for the object's life.
class TServicesEGEssai {
 public:
  explicit TServicesEGEssai(TBaseXiSco* ABase) : FBase(ABase) {
    // The fakes reach the memory tables through this pointer, so it is set before any of them is
    // installed.
    Journal.B = ABase;
    Ajouter<TEtablissementBaseEssai>(IServiceEtablissementBase::IID);
    Ajouter<TEtiquetteCoursEssai>(IServiceEtiquetteCours::IID);
    Ajouter<TFiliereEssai>(IServiceFiliere::IID);
    Ajouter<TGroupeEssai>(IServiceGroupe::IID);
    Ajouter<TFonctionProfEssai>(IServiceFonctionProf::IID);
    Ajouter<TGenreEtablissementEssai>(IServiceGenreEtablissement::IID);
    Ajouter<TGradeEssai>(IServiceGrade::IID);
    Ajouter<TLivretScolaireEssai>(IServiceLivretScolaire::IID);
    Ajouter<TPartieDeClasseEssai>(IServicePartieDeClasse::IID);
    Ajouter<TPeriodeCalendrierEssai>(IServicePeriodeCalendrier::IID);
    Ajouter<TPoleDisciplinaireEssai>(IServicePoleDisciplinaire::IID);
    Ajouter<TPonderationEssai>(IServicePonderation::IID);
    // The base receives the address of the list, once the list is complete.
    TSetupBaseXi::SetListeProxies(FBase, &Proxies);
  }
  ~TServicesEGEssai() { TSetupBaseXi::SetListeProxies(FBase, nullptr); }
  // A copy would leave the base pointing at the list of the first object, and the services at its
  // journal.
  TServicesEGEssai(const TServicesEGEssai&) = delete;
  TServicesEGEssai& operator=(const TServicesEGEssai&) = delete;

  // Placed before Proxies so that it is destroyed after them: the services held by the proxies
  // point to this journal.
  TJournalServicesEG Journal;
  TListeProxiesServicesInvocables Proxies;

 private:
  template <class TService>
  void Ajouter(const TGUID& AGuid) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEGEssai>(AGuid);
    // Each interface has its own fake object, and all of them are given the same journal.
    p->SetService(IPtr<IInterface>(Nouveau<TService>(&Journal)));
    Proxies.AjouterProxy(p);
  }
  TBaseXiSco* FBase;
};

}  // namespace tessaron::formes_sco_eg

namespace tessaron {
namespace formes_sco_eg {
using namespace essai;

// --- Writers of the older layouts (test files only).

// The two layouts before 23 differ by the certificate, password and client
// reference, which the writer copies by name.
template <class TNet>
class TEncodeurEtablissementBaseAvant23 : public TNetXiScoType<TypeEtablissementBase, TNet> {
 public:
  using TFormeStockeeGenerique<TypeEtablissementBase, TNet, TNetXiSco>::TFormeStockeeGenerique;

 protected:
  // Each entry ties an ident of the stored row to a number of the article and to the table where
  // the one is turned into the other. Without them the row written would not name the
  // establishment and the header that the reading is expected to find again.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back({.ChampIdent = u"IdentEtablissement",
                 .ChampNumero = u"NumeroEtablissement",
                 .Cible = &TXiEtablissement::ClasseStatique()});
    r.push_back({.ChampIdent = u"IdentEnteteParDefaut",
                 .ChampNumero = u"NumeroEnteteParDefaut",
                 .Cible = &TXiEntete::ClasseStatique()});
  }
  // The path needs a line of its own: the older row holds it directly, while the article holds it
  // inside ExportationSocleENT, where a copy by name does not find it.
  void ApresConversionVersNet(const TypeEtablissementBase& m, TNet& s, IPtr<IErreur>&, uint32_t,
                              int32_t) override {
    s.Rang = m.Rang;
    s.CheminExportationSocleEnt = m.ExportationSocleENT.CheminExportationSocleEnt;
  }
};

// No conversion to add: the copy of the fields by name is enough to write this layout.
class TEncodeurFiliereAvant24 : public TNetXiScoType<TypeFiliere, TypeNetFiliereScoAvant24> {
 public:
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// A copy of ADeclaration whose current form is AEncodeur.
TDeclarationTableStockee AvecEncodeur(const TDeclarationTableStockee& ADeclaration,
                                      TNetBase::TConstructeurNetXi AEncodeur) {
  // The result is returned by value, but a stored base keeps pointers to its declarations. The
  // caller must keep the copy alive until the list of declarations has been replaced.
  TDeclarationTableStockee d = ADeclaration;
  d.FormeCourante = AEncodeur;
  // Without older rows the encoder is the form chosen for any version, including the program's
  // own.
  d.FormesAnciennes.clear();
  // Writing a section for a test must not add initial records, converters or actions after
  // reading, so the copy has none of the three.
  d.Createur = nullptr;
  d.Convertisseurs = nullptr;
  d.ActionsPostLecture = nullptr;
  return d;
}

// The article of rank 1 is removed until none is left. The ranks move down at each removal, so a
// loop going up through them would pass over half of the table.
template <class T>
void Vider(TXiClientServeur<T>* t) {
  while (t->NbArticles() > 0) t->Supprimer(t->NumeroDeRang(1));
}

// The declarations of this group only.
TListeDeclarationsTables DeclarationsDuGroupe() {
  TListeDeclarationsTables l;
  AjouterDeclarationsEtablissementsGroupes(l);
  return l;
}

// The class of the form a file of that version and product gets; empty when
// the table is not stored in it.
std::string FormeChoisie(TBaseFormesScoEssai& b, const UString& ANom, const TypeVersion& v,
                         TypeProduitCorvalis p) {
  b.Instancier(v, p);
  TNetXi* f = b.Net->GetNetTableParNom(ANom);
  return f ? VersUtf8(UString(f->Classe().Nom)) : std::string();
}

// ================================= Versions ================================

TEST(FormesScoEG, FormeChoisieSelonVersionEtProduit) {
  // Each row gives a table, a version, a product and the form expected, the empty string meaning
  // that the table is not stored. INFORMATIONBASE goes through its three older forms with 21.0,
  // 22.1 and 23.1; PONDERATION at 11.0 depends on the product alone, absent for PCV_MALVERO and
  // present for PCV_QT.
  struct TCas {
    const char16_t* Table;
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    const char* Forme;
  };
  const TCas LCas[] = {
      // A one-number threshold is below every version that begins with it.
      {u"ETABLISSEMENTBASE", {21, 5, 0, 0}, PCV_MALVERO, "TNetEtablissementBaseScoAvant2200"},
      {u"ETABLISSEMENTBASE", {22, 0, 0, 0}, PCV_MALVERO, "TNetEtablissementBaseScoAvant2300"},
      {u"ETABLISSEMENTBASE", {23, 0, 0, 0}, PCV_NEBRIX, "TNetEtablissementBase"},
      {u"ETABLISSEMENTBASE", {15, 3, 0, 0}, PCV_KIV, ""},
      {u"ETABLISSEMENT", {15, 3, 0, 0}, PCV_KIV, ""},
      {u"ETABLISSEMENT", {16, 0, 0, 0}, PCV_KIV, "TNetEtablissement"},
      {u"ETIQUETTECOURS", {15, 3, 0, 0}, PCV_KIV, "TNetEtiquetteCours"},
      {u"FILIERE", {23, 9, 0, 0}, PCV_NEBRIX, "TNetFiliereScoAvant24"},
      {u"FILIERE", {24, 0, 0, 0}, PCV_NEBRIX, "TNetFiliere"},
      {u"GROUPE", {20, 9, 0, 0}, PCV_NEBRIX, "TNetGroupeAvant21"},
      {u"HORSEQUIPEPEDAGOGIQUERESTREINTE", {21, 0, 0, 0}, PCV_NEBRIX, ""},
      {u"HORSEQUIPEPEDAGOGIQUERESTREINTE",
       {23, 0, 0, 0},
       PCV_NEBRIX,
       "TNetHorsEquipePedagogiqueRestreinteAvant2400"},
      {u"INFORMATIONBASE", {21, 0, 0, 0}, PCV_MALVERO, "TNetInformationBaseScoAvant22"},
      {u"INFORMATIONBASE", {22, 1, 0, 0}, PCV_MALVERO, "TNetInformationBaseScoAvant23"},
      {u"INFORMATIONBASE", {23, 1, 0, 0}, PCV_MALVERO, "TNetInformationBaseScoAvant24"},
      {u"INSPECTEURPEDAGOGIQUE", {15, 0, 0, 0}, PCV_KIV, ""},
      {u"INSPECTEURPEDAGOGIQUE", {22, 0, 0, 0}, PCV_KIV, "TNetInspecteurPedagogiqueAvant23"},
      {u"FONCTIONPROF", {3, 0, 0, 0}, PCV_KIV, "TNetFonctionProf"},
      {u"GRADE", {3, 0, 0, 0}, PCV_KIV, "TNetGrade"},
      {u"PERIODECALENDRIER", {8, 0, 0, 0}, PCV_KIV, ""},
      {u"PERIODECALENDRIER", {9, 0, 0, 0}, PCV_KIV, "TNetPeriodeCalendrier"},
      {u"PONDERATION", {11, 0, 0, 0}, PCV_MALVERO, ""},
      {u"PONDERATION", {11, 0, 0, 0}, PCV_QT, "TNetPonderation"},
  };
  // One base is used for all the rows; FormeChoisie declares the tables again for each of them.
  TBaseFormesScoEssai b(DeclarationsDuGroupe());
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Table) + " " + VersUtf8(c.Version.EnChaine()) + " produit " +
                 std::to_string(c.Produit));
    EXPECT_EQ(FormeChoisie(b, c.Table, c.Version, c.Produit), c.Forme);
  }
}

// ============================= ETABLISSEMENTBASE ============================

class EtablissementBaseAncien : public ::testing::Test {
 protected:
  // An establishment and a header that the stored row refers to.
  EtablissementBaseAncien() {
    // Both articles are real ones, since the older rows hold idents that must lead back to the
    // numbers kept in Etablissement and Entete.
    TypeEtablissement e;
    b.Xi()->XiEtablissement()->ValeursParDefaut(e);
    e.Nom = u"Lycée";
    Etablissement = b.Xi()->XiEtablissement()->CreerArticle(e);
    TypeEntete h;
    b.Xi()->XiEntete()->ValeursParDefaut(h);
    h.Libelle = u"En-tête";
    Entete = b.Xi()->XiEntete()->CreerArticle(h);
  }
  // Starts with no table declared: each test gives its own list, the encoder's or the real one,
  // and then calls Instancier.
  TBaseFormesScoEssai b{TListeDeclarationsTables{}};
  uint32_t Etablissement = 0, Entete = 0;
};

// For each of the two layouts, an article is written with the encoder, the table is emptied, and
// the section is read back through the real declaration at a version that selects this layout.
TEST_F(EtablissementBaseAncien, AvantLes23LExportationEstUnCheminSansPartenaire) {
  struct TCas {
    TNetBase::TConstructeurNetXi Encodeur;
    TypeVersion Version;
    bool AvecReference;  // the client reference is stored from 22 on
  };
  const TCas LCas[] = {
      {&ConstruireForme<TEncodeurEtablissementBaseAvant23<TypeNetEtablissementBaseScoAvant2200>>,
       {21, 5, 0, 0},
       false},
      {&ConstruireForme<TEncodeurEtablissementBaseAvant23<TypeNetEtablissementBaseScoAvant2300>>,
       {22, 0, 0, 0},
       true},
  };
  TXiEtablissementBase* t = b.Xi()->XiEtablissementBase();
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Version.EnChaine()));
    // The list set below holds the address of this local copy, which is why it is replaced by the
    // real declaration before the turn ends.
    const TDeclarationTableStockee LEncodeur =
        AvecEncodeur(DeclarationEtablissementBase(), c.Encodeur);
    b.Net->Declarations = {&LEncodeur};
    // To be done after the change of list: the forms in use are those of the last declaration of
    // the tables. The program's version serves here because the encoder is the current form of its
    // declaration.
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_MALVERO);
    TypeEtablissementBase r;
    t->ValeursParDefaut(r);
    r.NumeroEtablissement = Etablissement;
    r.NumeroEnteteParDefaut = Entete;
    r.Rang = Et_Secondaire;
    // Set in both cases, so that the difference expected below comes from the layout and not from
    // the article.
    r.ReferenceClient = u"C-42";
    r.ExportationSocleENT.CheminExportationSocleEnt = u"/exports/ent";
    t->CreerArticle(r);
    const std::vector<uint8_t> LSection = b.EcrireSection(u"ETABLISSEMENTBASE");
    // Without this the article written would still be there and the count of 1 after the reading
    // would prove nothing.
    Vider(t);

    b.Net->Declarations = {&DeclarationEtablissementBase()};
    // The same bytes are now read as those of a file of that version, which brings in the older
    // form under test.
    b.Instancier(c.Version, PCV_MALVERO);
    ASSERT_EQ(b.LireSection(u"ETABLISSEMENTBASE", LSection.data(), LSection.size()), u"");
    ASSERT_EQ(t->NbArticles(), 1);
    // A copy and not a reference, as the table is emptied on the next line to leave it ready for
    // the following case.
    const TypeEtablissementBase x = t->Article(t->NumeroDeRang(1));
    Vider(t);
    EXPECT_EQ(x.Rang, Et_Secondaire);
    EXPECT_EQ(x.NumeroEtablissement, Etablissement);
    EXPECT_EQ(x.NumeroEnteteParDefaut, Entete);
    // At 21.5 the layout has no client reference and the field comes out empty; at 22.0 "C-42" is
    // found again.
    EXPECT_EQ(x.ReferenceClient, c.AvecReference ? u"C-42" : u"");
    EXPECT_EQ(x.ExportationSocleENT.SocleEntPartenaire, 0);  // TSEP_Aucun
    // The older layouts store a path and nothing about its use. The reading completes the record:
    // destination TSED_Chemin, no partner and an empty address.
    EXPECT_EQ(x.ExportationSocleENT.SocleEntDestination, TSED_Chemin);
    EXPECT_EQ(x.ExportationSocleENT.CheminExportationSocleEnt, u"/exports/ent");
    EXPECT_EQ(x.ExportationSocleENT.UrlExportationSocleEnt, u"");
  }
}

// Ranks and origins stored as Cardinals, the partner's byte: checked.
TEST_F(EtablissementBaseAncien, ValeursStockeesHorsLimites) {
  b.Net->Declarations = {&DeclarationEtablissementBase()};
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  auto* f = b.Forme<TNetEtablissementBase>(u"ETABLISSEMENTBASE");
  ASSERT_NE(f, nullptr);
  TypeNetEtablissementBase s;
  s.Ident = 4;
  // The two references are valid, so the messages looked for below come from the values out of
  // range and not from a missing article.
  s.IdentEtablissement = b.Xi()->XiEtablissement()->GetIdent(Etablissement);
  s.IdentEnteteParDefaut = b.Xi()->XiEntete()->GetIdent(Entete);
  s.Rang = 7;
  // 256 would become 0 if cut down to a byte, which is a valid origin; the whole 32-bit number has
  // to be compared.
  s.OrigineConstruction = 0x100;
  s.ExportationSocleENT.SocleEntPartenaire = 15;
  s.ExportationSocleENT.SocleEntDestination = TSED_Url;
  TypeEtablissementBase m;
  IPtr<IErreur> e;
  f->ConvertirDepuisNet(s, m, e, 0);
  // The errors form a tree, so it is laid out as text and each message is looked for in it,
  // whatever its depth.
  const std::string LErreurs = ArbreErreurs(e);
  EXPECT_NE(LErreurs.find("Rang : valeur hors limites 7"), std::string::npos) << LErreurs;
  EXPECT_NE(LErreurs.find("OrigineConstruction : valeur hors limites 256"), std::string::npos);
  EXPECT_NE(LErreurs.find("SocleEntPartenaire : valeur hors limites 15"), std::string::npos);
  // A value refused is replaced by the first of its enumeration, and the reading goes on: the
  // destination and the establishment of the same row are kept.
  EXPECT_EQ(m.Rang, Et_Principal);
  EXPECT_EQ(m.ExportationSocleENT.SocleEntPartenaire, 0);
  EXPECT_EQ(m.ExportationSocleENT.SocleEntDestination, TSED_Url);
  EXPECT_EQ(m.NumeroEtablissement, Etablissement);
}

TEST(FormesScoEG, EtablissementPrincipalCreeSeulementDansUneTableVide) {
  TBaseFormesScoEssai b(DeclarationsDuGroupe());
  TServicesEGEssai s(b.Xi());
  IPtr<IGestionnaireArticlesInitiaux> g = DeclarationEtablissementBase().Createur(b.Xi());
  // The decision rests on the number passed, not on the table: that table holds nothing here, yet
  // an argument of 1 is enough to prevent the creation.
  g->CompleterTableVide(1);
  EXPECT_TRUE(s.Journal.Appels.empty());
  // It names the principal header: none yet, nothing made.
  g->CompleterTableVide(0);
  EXPECT_TRUE(s.Journal.Appels.empty());
  TypeEntete LEntete;
  // Having a header is not enough, it must also be the default one of its table, as this is where
  // the creator looks for it.
  b.Xi()->XiEntete()->SetNumeroEnteteParDefaut(b.Xi()->XiEntete()->CreerArticle(LEntete));
  g->CompleterTableVide(0);
  EXPECT_EQ(s.Journal.Appels, (std::vector<std::string>{"EtablissementBase.Creer Corvalis"}));
  // The service now raises; the creator must keep the exception to itself, so that the opening of
  // a base is not stopped by it.
  s.Journal.Echecs.insert("EtablissementBase.Creer");
  EXPECT_NO_THROW(g->CompleterTableVide(0));
}

// The establishment's status is a Cardinal, its uses one byte.
TEST(FormesScoEG, EtablissementOctetParOctet) {
  TBaseFormesScoEssai b({&DeclarationEtablissement()});
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  TypeEtablissement m;
  b.Xi()->XiEtablissement()->ValeursParDefaut(m);
  m.Nom = u"A";
  // Emptied before one use is included, so that the byte expected is known whatever the defaults
  // are.
  m.Utilisation = {};
  m.Utilisation.Inclure(UE_VSprof);
  m.Statut = SE_Prive;
  const uint32_t n = b.Xi()->XiEtablissement()->CreerArticle(m);
  // The expected bytes hold the ident as one byte and three zeros, which supposes an ident below
  // 256, as in this base with a single article.
  const uint8_t i = static_cast<uint8_t>(b.Xi()->XiEtablissement()->GetIdent(n));
  const std::vector<uint8_t> LSection = b.EcrireSection(u"ETABLISSEMENT");
  // Numbers take four bytes, the lowest first. A text is its length on four bytes and then its
  // characters: "A" gives 1, 0, 0, 0, 'A' and an empty text four zeros. The uses take a single
  // byte, where UE_VSprof is the bit of value 4.
  const std::vector<uint8_t> LAttendu = {
      i,    0, 0, 0,                // Ident
      1,    0, 0, 0, 'A',           // Nom
      0,    0, 0, 0, 0,   0, 0, 0,  // Abreviation, Sigle
      0,    0, 0, 0, 0,   0, 0, 0,  // IdentCoordonnees, IdentGenreEtablissement
      0x04,                         // Utilisation: UE_VSprof
      0,    0, 0, 0, 0,   0, 0, 0,  // NumeroRNE, Academie
      0,    0, 0, 0,                // IdentZone
      1,    0, 0, 0};               // Statut: SE_Prive
  // Checked first, because the comparison starts that many bytes before the end and would
  // otherwise begin outside the section.
  ASSERT_GE(LSection.size(), LAttendu.size());
  // The row is compared from the end of the section, so what comes before the single article does
  // not matter to the test.
  EXPECT_TRUE(std::equal(LAttendu.begin(), LAttendu.end(), LSection.end() - LAttendu.size()))
      << "section of " << LSection.size() << " bytes";

  auto* f = b.Forme<TNetEtablissement>(u"ETABLISSEMENT");
  ASSERT_NE(f, nullptr);
  TypeNetEtablissement s;
  s.Ident = 3;
  // SE_Prive is 1 and the last status, so 2 is the first number refused; the article falls back to
  // SE_Public.
  s.Statut = 2;
  TypeEtablissement r;
  IPtr<IErreur> e;
  f->ConvertirDepuisNet(s, r, e, 0);
  EXPECT_NE(ArbreErreurs(e).find("Statut : valeur hors limites 2"), std::string::npos);
  EXPECT_EQ(r.Statut, SE_Public);
}

// ============================== ETIQUETTECOURS ==============================

TEST(FormesScoEG, EtiquettesPredefiniesTrouveesCorrigeesOuCreees) {
  TBaseFormesScoEssai b(DeclarationsDuGroupe());
  TServicesEGEssai s(b.Xi());
  TXiEtiquetteCours* t = b.Xi()->XiEtiquetteCours();
  TypeEtiquetteCours r;
  t->ValeursParDefaut(r);
  // Two articles that the creator must recognise in different ways: this one by its predefined
  // origin, although its reason is out of date, and the next by its reason, although its origin is
  // the user's.
  r.OrigineCreation = OCEC_Pre_Annule;
  r.Raison = u"Ancienne annulation";
  const uint32_t LParOrigine = t->CreerArticle(r);
  t->ValeursParDefaut(r);
  r.Raison = u"Permanence";
  const uint32_t LParRaison = t->CreerArticle(r);
  IPtr<IGestionnaireArticlesInitiaux> g = DeclarationEtiquetteCours().Createur(b.Xi());

  // A search only changes nothing.
  g->CreerArticlesInitiaux(true);
  EXPECT_TRUE(s.Journal.Appels.empty());
  EXPECT_EQ(t->GetRaison(LParOrigine), u"Ancienne annulation");
  EXPECT_EQ(t->NbArticles(), 2);

  g->CreerArticlesInitiaux(false);
  // Found by origin: the reason is brought up to date through the service.
  EXPECT_EQ(t->GetRaison(LParOrigine), u"Annulation de séance");
  // Found by reason: the article is used as it is and stays a user's one.
  EXPECT_EQ(t->GetOrigineCreation(LParRaison), OCEC_Utilisateur);
  // There are 17 predefined tags. Two are matched by the articles above and 15 are created.
  EXPECT_EQ(t->NbArticles(), 2 + 15);
  const uint32_t n = t->GetNumeroStd(OCEC_Pre_AbsenceClasse);
  ASSERT_NE(n, 0u);
  const TypeEtiquetteCours& c = t->Article(n);
  EXPECT_EQ(c.Raison, u"Absence de classe");
  EXPECT_EQ(c.Code, u"AB");
  // The labels depend on the kind of resource: the teacher and the room read "Classe absente", the
  // class itself "Absente", and a group has none.
  EXPECT_EQ(c.Libelles[TypeGenreRessource::Professeur], u"Classe absente");
  EXPECT_EQ(c.Libelles[TypeGenreRessource::Classe], u"Absente");
  EXPECT_EQ(c.Libelles[TypeGenreRessource::Salle], u"Classe absente");
  EXPECT_EQ(c.Libelles[TypeGenreRessource::Groupe], u"");
  // The three ways of obtaining a predefined tag, by origin, by reason and by creation, give the
  // same protection against deletion, the user's article included.
  for (uint32_t x : {LParOrigine, LParRaison, n}) EXPECT_TRUE(t->EstNonSupprimable(x));

  // Found again: nothing more made.
  s.Journal.Appels.clear();
  g->CreerArticlesInitiaux(false);
  EXPECT_TRUE(s.Journal.Appels.empty());
}

TEST(FormesScoEG, EtiquetteOrigineCardinalHorsLimites) {
  TBaseFormesScoEssai b({&DeclarationEtiquetteCours()});
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  auto* f = b.Forme<TNetEtiquetteCours>(u"ETIQUETTECOURS");
  ASSERT_NE(f, nullptr);
  TypeNetEtiquetteCours s;
  s.Ident = 1;
  // The origins are 0 for the user and 1 to 17 for the predefined tags, so 18 is the first value
  // out of range.
  s.OrigineCreation = 18;
  TypeEtiquetteCours m;
  IPtr<IErreur> e;
  f->ConvertirDepuisNet(s, m, e, 0);
  EXPECT_NE(ArbreErreurs(e).find("OrigineCreation : valeur hors limites 18"), std::string::npos);
  EXPECT_EQ(m.OrigineCreation, OCEC_Utilisateur);
  s.OrigineCreation = OCEC_Pre_ChangementSalle;
  // The errors are gathered in e; it is emptied so that the check below bears on the second
  // conversion alone.
  e = nullptr;
  f->ConvertirDepuisNet(s, m, e, 0);
  EXPECT_FALSE(e);
  EXPECT_EQ(m.OrigineCreation, OCEC_Pre_ChangementSalle);
}

// ================================== FILIERE =================================

class FiliereAncienne : public ::testing::Test {
 protected:
  // The genre is the same for all the streams made here, as the tests of this fixture differ by
  // origin and labels.
  uint32_t Creer(TypeOrigineCreationFiliere o, const UString& c, const UString& l) {
    TypeFiliere r;
    b.Xi()->XiFiliere()->ValeursParDefaut(r);
    r.OrigineCreation = o;
    r.Genre = Lycee;
    r.LibelleCourt = c;
    r.LibelleLong = l;
    return b.Xi()->XiFiliere()->CreerArticle(r);
  }
  // The table written in the layout before 24, emptied, then read back in
  // a file of version 23.
  void RelireAvant24() {
    const TDeclarationTableStockee LEncodeur =
        AvecEncodeur(DeclarationFiliere(), &ConstruireForme<TEncodeurFiliereAvant24>);
    b.Net->Declarations = {&LEncodeur};
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
    const std::vector<uint8_t> LSection = b.EcrireSection(u"FILIERE");
    Vider(b.Xi()->XiFiliere());
    // The local encoder's address is out of the list before the method returns; the real
    // declaration takes its place.
    b.Net->Declarations = {&DeclarationFiliere()};
    // 23.4 is below 24, so the section is read through TNetFiliereScoAvant24, the layout in which
    // it was written.
    b.Instancier(TypeVersion{23, 4, 0, 0}, PCV_NEBRIX);
    Erreur = b.LireSection(u"FILIERE", LSection.data(), LSection.size());
  }
  TBaseFormesScoEssai b{TListeDeclarationsTables{}};
  UString Erreur;
};

TEST_F(FiliereAncienne, LesFilieresTechnologiquesReprennentLeurLibelle) {
  const uint32_t a = Creer(OCF_Pre_Lycee_TerST2S, u"Ma ST2S", u"Terminale sanitaire");
  const uint32_t c = Creer(OCF_Pre_Lycee_TerSTL, u"Ma STL", u"Terminale labo");
  const uint32_t u = Creer(OCF_Utilisateur, u"Perso", u"Filière perso");
  // The idents are noted before the table is emptied. They are stored in the rows and survive the
  // reading, which the numbers of the memory table are not meant to do.
  const uint32_t LIdentA = b.Xi()->XiFiliere()->GetIdent(a);
  const uint32_t LIdentC = b.Xi()->XiFiliere()->GetIdent(c);
  const uint32_t LIdentU = b.Xi()->XiFiliere()->GetIdent(u);
  RelireAvant24();
  EXPECT_EQ(Erreur, u"");
  TXiFiliere* t = b.Xi()->XiFiliere();
  ASSERT_EQ(t->NbArticles(), 3);
  const TypeFiliere& x = t->Article(t->GetNumeroParIdent(LIdentA));
  EXPECT_EQ(x.OrigineCreation, OCF_Pre_Lycee_TerST2S);
  // The labels of this predefined stream are replaced, the short and the long one alike, by the
  // text that goes with its origin.
  EXPECT_EQ(x.LibelleCourt, u"Terminale ST2S");
  EXPECT_EQ(x.LibelleLong, u"Terminale ST2S");
  const TypeFiliere& y = t->Article(t->GetNumeroParIdent(LIdentC));
  // This other predefined stream keeps the labels it was given, as the user's one does: having a
  // predefined origin is not enough to be renamed.
  EXPECT_EQ(y.LibelleCourt, u"Ma STL");
  EXPECT_EQ(y.LibelleLong, u"Terminale labo");
  EXPECT_EQ(t->Article(t->GetNumeroParIdent(LIdentU)).LibelleCourt, u"Perso");
}

// The two STMG origins did not exist before 24.
TEST_F(FiliereAncienne, OrigineInconnueAvant24) {
  // The article is written with a current origin that the older layout cannot name, which puts an
  // unknown value in the section.
  Creer(OCF_Pre_Lycee_1ereSTMG, u"STMG", u"");
  RelireAvant24();
  EXPECT_NE(Erreur, u"");
  TXiFiliere* t = b.Xi()->XiFiliere();
  // The reading reports an error and yet keeps the article, with the user's origin in place of the
  // unknown one.
  ASSERT_EQ(t->NbArticles(), 1) << VersUtf8(Erreur);
  EXPECT_EQ(t->Article(t->NumeroDeRang(1)).OrigineCreation, OCF_Utilisateur);
}

TEST(FormesScoEG, FiliereUtilisateurRepriseSeulementSiCreationPermise) {
  TBaseFormesScoEssai b(DeclarationsDuGroupe());
  TServicesEGEssai s(b.Xi());
  TXiFiliere* t = b.Xi()->XiFiliere();
  TypeFiliere r;
  t->ValeursParDefaut(r);
  r.Genre = Lycee;
  // A user's stream with the genre and the short label of a predefined one. With creation
  // forbidden it is left alone; with creation allowed it receives the predefined origin.
  r.LibelleCourt = u"1ère STL";
  const uint32_t n = t->CreerArticle(r);
  IPtr<IGestionnaireArticlesInitiaux> g = DeclarationFiliere().Createur(b.Xi());
  g->CreerArticlesInitiaux(true);
  EXPECT_EQ(t->Article(n).OrigineCreation, OCF_Utilisateur);
  EXPECT_TRUE(s.Journal.Appels.empty());
  EXPECT_EQ(t->NbArticles(), 1);

  g->CreerArticlesInitiaux(false);
  EXPECT_EQ(t->Article(n).OrigineCreation, OCF_Pre_Lycee_1ereSTL);
  // The article taken over counts among the 42, so 41 streams were created beside it.
  EXPECT_EQ(t->NbArticles(), 42);
  const uint32_t p = t->GetNumeroStd(OCF_Pre_Pro_AutresPro);
  ASSERT_NE(p, 0u);
  // The genre is not the same for all the predefined streams: one origin of each family is
  // checked, vocational, lycée and collège.
  EXPECT_EQ(t->Article(p).Genre, Professionnel);
  EXPECT_EQ(t->Article(p).LibelleCourt, u"Autres niveaux de second cycle professionnel");
  EXPECT_EQ(t->Article(t->GetNumeroStd(OCF_Pre_Lycee_TermSTMG)).Genre, Lycee);
  EXPECT_EQ(t->Article(t->GetNumeroStd(OCF_Pre_College_Segpa)).Genre, College);
}

TEST(FormesScoEG, ConvertisseurLivretScolaireSeulementSurTableVide) {
  TBaseFormesScoEssai b(DeclarationsDuGroupe());
  TServicesEGEssai s(b.Xi());
  TDictionnaireConvertisseurs LDictionnaire;
  b.Instancier(TypeVersion{19, 0, 0, 0}, PCV_KIV);  // not stored: no converter
  // The tables have been declared for a version that does not store FILIERE, and the declaration
  // then leaves the dictionary untouched.
  DeclarationFiliere().Convertisseurs(*b.Net, LDictionnaire);
  EXPECT_FALSE(LDictionnaire.ContainsKey(u"Cvt_EnseignementLivretScolaire"));
  // Choice 1 takes the first older row of the declaration, at the version just below its
  // threshold: the table is stored there, so the converter is expected.
  b.InstancierForme(DeclarationFiliere(), 1);
  DeclarationFiliere().Convertisseurs(*b.Net, LDictionnaire);
  DeclarationFiliere().Convertisseurs(*b.Net, LDictionnaire);  // registered once
  ASSERT_TRUE(LDictionnaire.ContainsKey(u"Cvt_EnseignementLivretScolaire"));

  IPtr<IErreur> e;
  // Runs the converters registered. The declaration was applied twice, but the single call in the
  // journal shows that the converter was kept once.
  LDictionnaire.TraiterPostLecture(e);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(s.Journal.Appels,
            (std::vector<std::string>{"LivretScolaire.SynchroniserBaseDepuisXml"}));

  // A failure of the service is swallowed.
  auto c = Nouveau<TLecteurFilieresOfficielles>(b.Xi());
  s.Journal.Echecs.insert("LivretScolaire.SynchroniserBaseDepuisXml");
  // The refusal neither escapes as an exception nor leaves an error in e, so it does not make the
  // reading of the base fail.
  EXPECT_NO_THROW(c->Convertir(e));
  EXPECT_FALSE(e);

  // Teachings present: nothing asked.
  s.Journal.Appels.clear();
  TypeEnseignementLivretScolaire x;
  b.Xi()->XiEnseignementLivretScolaire()->ValeursParDefaut(x);
  // The teaching has required references; this helper makes the articles it must name, so that the
  // table can accept it.
  TReferencesRequisesEssai LRefs;  // a stream and a meta-subject to name
  LRefs.Creer(b.Xi()->XiEnseignementLivretScolaire(), x);
  c->Convertir(e);
  EXPECT_TRUE(s.Journal.Appels.empty());
}

// ======================= Kinds of establishment, grades =====================

// A user article of the predefined label takes the origin even in a
// search-only read (the product's own rule, kept); nothing is created.
TEST(FormesScoEG, GenreEtGradeReprisParLibelleMemeEnRechercheSeule) {
  TBaseFormesScoEssai b(DeclarationsDuGroupe());
  TServicesEGEssai s(b.Xi());
  TypeGenreEtablissement ge;
  b.Xi()->XiGenreEtablissement()->ValeursParDefaut(ge);
  // The label alone links this article to a predefined kind: its origin is still the user's. The
  // grade "AE" below is set up in the same way.
  ge.Libelle = u"LYCEE";
  const uint32_t n = b.Xi()->XiGenreEtablissement()->CreerArticle(ge);
  TypeGrade gr;
  b.Xi()->XiGrade()->ValeursParDefaut(gr);
  gr.Libelle = u"AE";
  const uint32_t m = b.Xi()->XiGrade()->CreerArticle(gr);

  DeclarationGenreEtablissement().Createur(b.Xi())->CreerArticlesInitiaux(true);
  DeclarationGrade().Createur(b.Xi())->CreerArticlesInitiaux(true);
  EXPECT_EQ(b.Xi()->XiGenreEtablissement()->Article(n).OrigineCreation, OCGE_Pre_Lycee);
  EXPECT_EQ(b.Xi()->XiGrade()->Article(m).OrigineCreation, OCG_Pre_AE);
  EXPECT_TRUE(s.Journal.Appels.empty());
  EXPECT_EQ(b.Xi()->XiGenreEtablissement()->NbArticles(), 1);

  // AE already has its article, so two grades are asked of the service and the table goes from 1
  // to 3.
  DeclarationGrade().Createur(b.Xi())->CreerArticlesInitiaux(false);
  EXPECT_EQ(s.Journal.Appels, (std::vector<std::string>{"Grade.Creer PEGC", "Grade.Creer AGREGE"}));
  EXPECT_EQ(b.Xi()->XiGrade()->NbArticles(), 3);
}

TEST(FormesScoEG, GenreVideEtFonctionsProtegees) {
  TBaseFormesScoEssai b(DeclarationsDuGroupe());
  TServicesEGEssai s(b.Xi());
  IPtr<IGestionnaireArticlesInitiaux> g = DeclarationGenreEtablissement().Createur(b.Xi());
  // The empty kind belongs to the preparation step, apart from CreerArticlesInitiaux. Its number
  // is recorded in the table, which is how it is found on the next line.
  g->PreparerArticlesInitiaux(false);
  const uint32_t v = b.Xi()->XiGenreEtablissement()->NumeroGenreEtablissementVide();
  ASSERT_NE(v, 0u);
  EXPECT_EQ(b.Xi()->XiGenreEtablissement()->Article(v).OrigineCreation, OCGE_Vide);

  IPtr<IGestionnaireArticlesInitiaux> f = DeclarationFonctionProf().Createur(b.Xi());
  // Refusing the method refuses each of its calls, whatever the label. The pass must go to its end
  // without raising, with an empty table.
  s.Journal.Echecs.insert("FonctionProf.Creer");
  f->CreerArticlesInitiaux(false);  // every creation refused: nothing made
  EXPECT_EQ(b.Xi()->XiFonctionProf()->NbArticles(), 0);
  // The same creator is run again once the refusal is lifted: the failed pass has left nothing in
  // it that prevents the six creations.
  s.Journal.Echecs.clear();
  f->CreerArticlesInitiaux(false);
  TXiFonctionProf* t = b.Xi()->XiFonctionProf();
  ASSERT_EQ(t->NbArticles(), 6);
  // The function is looked for by its origin, as the order in which the six were created is not
  // part of what is tested.
  const uint32_t d = formes_eg::PremierArticle(t, [](const TypeFonctionProf& r) {
    return r.OrigineCreation == TypeOrigineCreationFonctionProf::OCFP_Pre_AssistEtr;
  });
  EXPECT_EQ(t->Article(d).Libelle, u"ASSIST ETR");
  // Ranks go from 1 to the number of articles, and the size of 6 was asserted above.
  for (int32_t i = 1; i <= 6; ++i) EXPECT_TRUE(t->EstNumeroProtege(t->NumeroDeRang(i)));
}

// ================================== GROUPE ==================================

TEST(FormesScoEG, GroupeVide) {
  // The empty group is recognised by its origin, or by one name being empty while the other is
  // "Vide", in either order. A group with two ordinary names is not taken and another is created.
  struct TCas {
    const char* Nom;
    TypeOrigineCreationGroupe Origine;
    const char16_t* NomKIV;
    const char16_t* NomMALVERO;
    bool Pris;  // the group set up is the one taken
  };
  const TCas LCas[] = {
      {"par origine", OCGr_Vide, u"V", u"W", true},
      {"sans nom KIV", OCGr_Utilisateur, u"", u"Vide", true},
      {"sans nom MALVERO", OCGr_Utilisateur, u"Vide", u"", true},
      {"nommé: créé", OCGr_Utilisateur, u"G1", u"G1", false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A new base for each case, because the table remembers the number of its empty group and the
    // preceding one must not be found again.
    TBaseFormesScoEssai b(DeclarationsDuGroupe());
    TServicesEGEssai s(b.Xi());
    TXiGroupe* t = b.Xi()->XiGroupe();
    TypeGroupe r;
    t->ValeursParDefaut(r);
    r.OrigineCreation = c.Origine;
    r.NomKIV = c.NomKIV;
    r.NomMALVERO = c.NomMALVERO;
    const uint32_t n = t->CreerArticle(r);
    DeclarationGroupe().Createur(b.Xi())->PreparerArticlesInitiaux(false);
    const uint32_t v = t->NumeroGroupeVide();
    ASSERT_NE(v, 0u);
    // v is n when the existing group was taken; otherwise a second article was made and n stays an
    // ordinary group.
    EXPECT_EQ(v == n, c.Pris);
    EXPECT_EQ(t->Article(v).OrigineCreation, OCGr_Vide);
    // A group found by origin keeps its names. One found by its names has both of them cleared, so
    // it goes from "Vide" to an empty text, and the one created ends with empty names too.
    if (c.Origine == OCGr_Vide) {
      EXPECT_EQ(t->Article(v).NomKIV, u"V");  // found by origin: unchanged
    } else {
      EXPECT_EQ(t->Article(v).NomKIV, u"");
      EXPECT_EQ(t->Article(v).NomMALVERO, u"");
    }
    EXPECT_FALSE(t->PeutSupprimer(v));
  }
}

// ============================ Older layouts' fields =========================

TEST(FormesScoEG, ChampsAbsentsDesFormesAnciennes) {
  TBaseFormesScoEssai b(DeclarationsDuGroupe());
  {
    // Each block declares the tables for the older form it needs and converts one row by hand,
    // with its own article and error.
    b.InstancierForme(DeclarationGroupe(), 1);
    auto* f = b.Forme<TNetGroupeAvant21>(u"GROUPE");
    ASSERT_NE(f, nullptr);
    TypeNetGroupeAvant21 s;
    s.Ident = 2;
    s.NomKIV = u"G";
    TypeGroupe m;
    m.MAJAutoDepuisKIV = true;  // an existing article (mode 1)
    IPtr<IErreur> e;
    // Mode 1 is the demanding case: the article already holds true. The older layout has no such
    // field, so the form itself must put it back to false instead of leaving what was there.
    f->ConvertirDepuisNet(s, m, e, 1);
    EXPECT_FALSE(m.MAJAutoDepuisKIV);
    EXPECT_EQ(m.NomKIV, u"G");
  }
  {
    b.InstancierForme(DeclarationHorsEquipePedagogiqueRestreinte(), 1);
    auto* f =
        b.Forme<TNetHorsEquipePedagogiqueRestreinteAvant2400>(u"HORSEQUIPEPEDAGOGIQUERESTREINTE");
    ASSERT_NE(f, nullptr);
    TypeNetHorsEquipePedagogiqueRestreinteAvant2400 s;
    s.Ident = 2;
    TypeHorsEquipePedagogiqueRestreinte m;
    m.EstRemplacant = true;
    IPtr<IErreur> e;
    // The row names neither of its two references, so an error is expected. The field absent from
    // the layout is set all the same.
    f->ConvertirDepuisNet(s, m, e, 1);
    EXPECT_FALSE(m.EstRemplacant);
    // Both references are required.
    EXPECT_NE(ArbreErreurs(e).find("IDENT = 0"), std::string::npos) << ArbreErreurs(e);
  }
  {
    b.InstancierForme(DeclarationInspecteurPedagogique(), 1);
    auto* f = b.Forme<TNetInspecteurPedagogiqueAvant23>(u"INSPECTEURPEDAGOGIQUE");
    ASSERT_NE(f, nullptr);
    TypeNetInspecteurPedagogiqueAvant23 s;
    s.Nom = u"Dupont";
    TypeInspecteurPedagogique m;
    // A number left from an earlier state of the article; the layout before 23 does not store it,
    // so the reading must bring it back to 0.
    m.NumeroAuthentifiantImportENT = 9;
    IPtr<IErreur> e;
    f->ConvertirDepuisNet(s, m, e, 1);
    EXPECT_EQ(m.NumeroAuthentifiantImportENT, 0u);
    EXPECT_EQ(m.Nom, u"Dupont");
  }
}

// ============================== INFORMATIONBASE =============================

TEST(FormesScoEG, EnumerationsDesOperations) {
  // The sizes fix the range of valid codes: with 80 names the codes before 24 go from 0 to 79, and
  // with 96 the current ones go from 0 to 95. The tests below rely on 80 and 96 being the first
  // codes refused.
  EXPECT_EQ(InfoType<TypeInfoBaseOperationScoAvant22>()->NomsEnumeration.size(), 69u);
  EXPECT_EQ(InfoType<TypeInfoBaseOperationScoAvant23>()->NomsEnumeration.size(), 72u);
  EXPECT_EQ(InfoType<TypeInfoBaseOperationScoAvant24>()->NomsEnumeration.size(), 80u);
  EXPECT_EQ(InfoType<TypeInfoBaseOperation>()->NomsEnumeration.size(), 96u);
  EXPECT_EQ(NombreValeursEnum<TypeInfoBaseOperationScoAvant24>(), 80u);
}

TEST(FormesScoEG, CodesAnciensTraduitsParLeurNom) {
  const TInfoType* LAvant24 = InfoType<TypeInfoBaseOperationScoAvant24>();
  // A code is translated by the name of its operation, because the same number stands for
  // different operations in two layouts.
  EXPECT_EQ(OperationInfoBaseDepuisAncienne(LAvant24, CIBO_ImportAutreBase), IBO_ImportAutreBase);
  EXPECT_EQ(OperationInfoBaseDepuisAncienne(LAvant24, CIBO_ImportMoyenne), IBO_ImportMoyenne);
  // The shared head: 0..5 unchanged; before 24, 7..37 one lower.
  for (const TInfoType* t : {InfoType<TypeInfoBaseOperationScoAvant22>(),
                             InfoType<TypeInfoBaseOperationScoAvant23>(), LAvant24})
    for (int v = 0; v <= 5; ++v) EXPECT_EQ(OperationInfoBaseDepuisAncienne(t, v), v);
  // For example the code 7 before 24 is read as 6 today: copying the number as it is would record
  // another operation.
  for (int v = CIBO_ImportMoyenne; v <= CIBO_ImportKIVProf; ++v)
    EXPECT_EQ(OperationInfoBaseDepuisAncienne(LAvant24, v), v - 1) << v;
  EXPECT_EQ(OperationInfoBaseDepuisAncienne(LAvant24, CIBO_ImportKIVAuto), IBO_ImportKIVAuto);
  EXPECT_EQ(OperationInfoBaseDepuisAncienne(InfoType<TypeInfoBaseOperationScoAvant22>(),
                                            AIBO_ImportAscii),
            IBO_ImportAscii);
  // The first code past the 80 names: the result is the undefined operation, not a value read
  // outside the table.
  EXPECT_EQ(OperationInfoBaseDepuisAncienne(LAvant24, 80), IBO_NonDefini);
  // Each older name is a current one: no code but 0 becomes undefined,
  // and distinct codes stay distinct.
  const TInfoType* LCourante = InfoType<TypeInfoBaseOperation>();
  for (const TInfoType* t : {InfoType<TypeInfoBaseOperationScoAvant22>(),
                             InfoType<TypeInfoBaseOperationScoAvant23>(), LAvant24}) {
    std::set<int> LVus;
    const auto& LTable = TableOperationsInfoBase(t);
    // The table is then read by index in step with the names, so both must have the same length.
    ASSERT_EQ(LTable.size(), t->NomsEnumeration.size());
    for (size_t v = 0; v < LTable.size(); ++v) {
      SCOPED_TRACE(VersUtf8(t->NomsEnumeration[v]));
      EXPECT_EQ(LTable[v] == IBO_NonDefini, v == 0);
      // insert tells whether the value was new. A second code translated to the same operation
      // would fail here.
      EXPECT_TRUE(LVus.insert(LTable[v]).second);
      const UString& LAncien = t->NomsEnumeration[v];
      // The prefixes have different lengths, so the names are compared from the underscore on:
      // "IBO_ImportMoyenne" without its first 3 characters and "CIBO_ImportMoyenne" from its first
      // underscore both give "_ImportMoyenne".
      EXPECT_EQ(LCourante->NomsEnumeration[LTable[v]].substr(3),
                LAncien.substr(LAncien.find(u'_')));
    }
  }
}

TEST(FormesScoEG, InformationBaseAncienneSansNomsDApplication) {
  TBaseFormesScoEssai b(DeclarationsDuGroupe());
  // Choice 3 is the third older row of the declaration, after those of 22 and 23.
  b.InstancierForme(DeclarationInformationBase(), 3);  // before 24
  auto* f = b.Forme<TNetInformationBaseScoAvant24>(u"INFORMATIONBASE");
  ASSERT_NE(f, nullptr);
  TypeNetInformationBaseScoAvant24 s;
  s.Ident = 5;
  s.Operation = CIBO_ImportMoyenne;
  s.ResultatOperation = IBR_Echec;
  s.ComplementInfo = u"notes";
  // The stored version begins with a name, which the article no longer has: {"Appli", 23, 1, 2, 3}
  // becomes {23, 1, 2, 3}. The base's version on the last of these lines follows the same rule.
  s.ApplicationInfo.Version = {u"Appli", 23, 1, 2, 3};
  s.ApplicationInfo.IDNomProduit = u"P";
  s.ApplicationInfo.TypeAppli = IBTA_Serveur;
  s.ApplicationInfo.PaysDistribution = IBP_SUISSE;
  s.ApplicationInfo.TitreApplication = u"Titre";
  s.BaseInfo = {u"Base", 22, 0, 4, 1};
  TypeInformationBase m;
  IPtr<IErreur> e;
  f->ConvertirDepuisNet(s, m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.Ident, 5u);
  // The operation is found under its current name although its number has changed.
  EXPECT_EQ(m.Operation, IBO_ImportMoyenne);
  EXPECT_EQ(m.ResultatOperation, IBR_Echec);
  EXPECT_EQ(m.ComplementInfo, u"notes");
  EXPECT_EQ(m.ApplicationInfo.Version, (TypeInfoBaseVersion{23, 1, 2, 3}));
  EXPECT_EQ(m.ApplicationInfo.TypeAppli, IBTA_Serveur);
  EXPECT_EQ(m.ApplicationInfo.PaysDistribution, IBP_SUISSE);
  EXPECT_EQ(m.ApplicationInfo.TitreApplication, u"Titre");
  EXPECT_EQ(m.BaseInfo, (TypeInfoBaseVersion{22, 0, 4, 1}));

  // Two wrong values in one row: both must be reported, which shows that the first does not stop
  // the checks. The code is translated to the undefined operation.
  s.Operation = static_cast<TypeInfoBaseOperationScoAvant24>(200);
  s.ApplicationInfo.TypeAppli = 40;
  f->ConvertirDepuisNet(s, m, e, 0);
  const std::string LErreurs = ArbreErreurs(e);
  EXPECT_NE(LErreurs.find("Operation : valeur hors limites 200"), std::string::npos) << LErreurs;
  EXPECT_NE(LErreurs.find("TypeAppli : valeur hors limites 40"), std::string::npos);
  EXPECT_EQ(m.Operation, IBO_NonDefini);
}

TEST(FormesScoEG, InformationBaseCouranteApplicationVerifiee) {
  TBaseFormesScoEssai b(DeclarationsDuGroupe());
  b.InstancierForme(DeclarationInformationBase(), 0);
  auto* f = b.Forme<TNetInformationBase>(u"INFORMATIONBASE");
  ASSERT_NE(f, nullptr);
  TypeNetInformationBase s;
  s.Operation = IBO_RepartitionCoursDansGroupeSalle;
  // 8 is outside the countries known; the reading reports it and puts IBP_FRANCE, while the
  // operation of the same row is read normally.
  s.ApplicationInfo.PaysDistribution = static_cast<TypeInfoBasePaysDistribution>(8);
  TypeInformationBase m;
  IPtr<IErreur> e;
  f->ConvertirDepuisNet(s, m, e, 0);
  EXPECT_EQ(m.Operation, IBO_RepartitionCoursDansGroupeSalle);
  EXPECT_EQ(m.ApplicationInfo.PaysDistribution, IBP_FRANCE);
  EXPECT_NE(ArbreErreurs(e).find("PaysDistribution : valeur hors limites 8"), std::string::npos);
  // The current operations go up to 95. The error is emptied before the second conversion, so the
  // message found is its own.
  s.Operation = 96;
  e = nullptr;
  f->ConvertirDepuisNet(s, m, e, 0);
  EXPECT_NE(ArbreErreurs(e).find("Operation : valeur hors limites 96"), std::string::npos);
}

// ============================== PARTIEDECLASSE ==============================

class PartieDeClasse : public ::testing::Test {
 protected:
  // A fatal assertion cannot be used in a constructor, so F may be left null here; the tests that
  // use it check it first.
  PartieDeClasse() {
    b.InstancierForme(DeclarationPartieDeClasse(), 0);
    F = b.Forme<TNetPartieDeClasse>(u"PARTIEDECLASSE");
    TypeMatiere m;
    b.Xi()->XiMatiere()->ValeursParDefaut(m);
    m.Libelle = u"Maths";
    Matiere = b.Xi()->XiMatiere()->CreerArticle(m);
    // The class's own references do not matter here.
    b.Xi()->XiClasse()->SetAccepteReferencesNil(true);
    TypeClasse c;
    b.Xi()->XiClasse()->ValeursParDefaut(c);
    c.Nom = u"6A";
    Classe = b.Xi()->XiClasse()->CreerArticle(c);
  }
  // The class named is a valid one, so an error raised by the conversion of this row comes from
  // its generation value.
  TypeNetPartieDeClasse Stocke(TypeGenreGenerationAutomatiquePartie g, uint32_t v) const {
    TypeNetPartieDeClasse s;
    s.Ident = 8;
    s.Nom = u"G1";
    s.IdentClasse = b.Xi()->XiClasse()->GetIdent(Classe);
    s.GenerationAutomatique = g;
    s.ValeurGeneration = v;
    return s;
  }
  TBaseFormesScoEssai b{DeclarationsDuGroupe()};
  TNetPartieDeClasse* F = nullptr;
  uint32_t Matiere = 0, Classe = 0;
};

TEST_F(PartieDeClasse, ValeurDeGenerationSelonLeGenre) {
  ASSERT_NE(F, nullptr);
  // The stored value means two things. For GAPMatiere it is the ident of a subject and becomes its
  // number; an ident that matches nothing, or 0, gives 0 and an error. For the other kinds it is
  // kept as it stands, even when it would match no subject.
  const uint32_t LIdentMatiere = b.Xi()->XiMatiere()->GetIdent(Matiere);
  struct TCas {
    TypeGenreGenerationAutomatiquePartie Genre;
    uint32_t Stockee;
    uint32_t Attendue;
    bool Erreur;
  };
  const TCas LCas[] = {
      {GAPMatiere, LIdentMatiere, Matiere, false},
      {GAPMatiere, LIdentMatiere + 100, 0, true},  // no such subject: required
      {GAPMatiere, 0, 0, true},
      {GAPDedoublement, LIdentMatiere + 100, LIdentMatiere + 100, false},
      {GAPSconet, 3, 3, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(std::to_string(c.Genre) + " " + std::to_string(c.Stockee));
    TypePartieDeClasse m;
    // Given a value that the reading must undo: in mode 1 the article comes with its former state,
    // and the part must end as fPartieNonFantome.
    m.Fantomitude = fPartieFantomeSubstituableClasse;  // an existing article
    IPtr<IErreur> e;
    F->ConvertirDepuisNet(Stocke(c.Genre, c.Stockee), m, e, 1);
    EXPECT_EQ(m.ValeurGeneration, c.Attendue);
    EXPECT_EQ(static_cast<bool>(e), c.Erreur) << ArbreErreurs(e);
    EXPECT_EQ(m.Fantomitude, fPartieNonFantome);
    EXPECT_EQ(m.NumeroClasse, Classe);
  }
}

TEST_F(PartieDeClasse, EcritureDUneMatiereDisparue) {
  ASSERT_NE(F, nullptr);
  TypePartieDeClasse m;
  m.Ident = 8;
  m.NumeroClasse = Classe;
  m.GenerationAutomatique = GAPMatiere;
  m.ValeurGeneration = Matiere;
  TypeNetPartieDeClasse s;
  IPtr<IErreur> e;
  F->ConvertirVersNet(m, s, e, 0, 1);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  // In the other direction the number of the subject becomes its ident again.
  EXPECT_EQ(s.ValeurGeneration, b.Xi()->XiMatiere()->GetIdent(Matiere));

  // The part still holds the number of a subject that is gone. Nothing can be written for it: the
  // row gets 0 and the error says which article is missing.
  b.Xi()->XiMatiere()->Supprimer(Matiere);
  // The row is emptied so that the ident written by the first conversion cannot be taken for the
  // result of the second.
  s = TypeNetPartieDeClasse();
  F->ConvertirVersNet(m, s, e, 0, 1);
  EXPECT_EQ(s.ValeurGeneration, 0u);
  EXPECT_NE(ArbreErreurs(e).find("Matière inexistante"), std::string::npos) << ArbreErreurs(e);

  // Another kind writes its number as it is.
  m.GenerationAutomatique = GAPAutre;
  m.ValeurGeneration = 77;
  e = nullptr;
  F->ConvertirVersNet(m, s, e, 0, 1);
  EXPECT_FALSE(e);
  EXPECT_EQ(s.ValeurGeneration, 77u);
}

TEST_F(PartieDeClasse, PartieDeLaClasseVideCreeeUneFoisEtProtegee) {
  TServicesEGEssai s(b.Xi());
  // The empty part belongs to the empty class, which must therefore be known to its table before
  // the preparation.
  b.Xi()->XiClasse()->SetNumeroClasseVide(Classe);
  IPtr<IGestionnaireArticlesInitiaux> g = DeclarationPartieDeClasse().Createur(b.Xi());
  // With true nothing may be created, and the part is missing: the table stays empty.
  g->PreparerArticlesInitiaux(true);
  EXPECT_EQ(b.Xi()->XiPartieDeClasse()->NbArticles(), 0);
  g->PreparerArticlesInitiaux(false);
  // The second preparation finds the part made by the first, hence the single article below.
  g->PreparerArticlesInitiaux(false);
  TXiPartieDeClasse* t = b.Xi()->XiPartieDeClasse();
  ASSERT_EQ(t->NbArticles(), 1);
  const uint32_t v = t->NumeroPartieVide();
  ASSERT_NE(v, 0u);
  EXPECT_EQ(t->Article(v).NumeroClasse, Classe);
  // The empty part is closed to changes as well as to deletion.
  EXPECT_FALSE(t->PeutModifier(v));
  EXPECT_FALSE(t->PeutSupprimer(v));
}

// ========================= Periods, poles, weightings ========================

TEST(FormesScoEG, PolesExemplesSeulementDansUneTableVide) {
  TBaseFormesScoEssai b(DeclarationsDuGroupe());
  TServicesEGEssai s(b.Xi());
  TXiPoleDisciplinaire* t = b.Xi()->XiPoleDisciplinaire();
  TypePoleDisciplinaire r;
  t->ValeursParDefaut(r);
  r.Libelle = u"";  // a user's pole without label: claimed as the empty pole
  const uint32_t n = t->CreerArticle(r);
  IPtr<IGestionnaireArticlesInitiaux> g = DeclarationPoleDisciplinaire().Createur(b.Xi());
  g->PreparerArticlesInitiaux(false);
  // The number of the pole is recorded in the table and its origin becomes OCPD_Vide: the user's
  // article is reused and no second empty pole is made.
  EXPECT_EQ(t->NumeroPoleVide(), n);
  EXPECT_EQ(t->Article(n).OrigineCreation, OCPD_Vide);
  g->CompleterTableVide(1);
  EXPECT_EQ(t->NbArticles(), 1);
  // The table already holds the empty pole, but the argument says 0 and decides: three examples
  // are added, which makes 4 articles.
  g->CompleterTableVide(0);
  ASSERT_EQ(t->NbArticles(), 4);
  const uint32_t a = t->GetNumeroStd(OCPD_Expl_Litteraire);
  ASSERT_NE(a, 0u);
  EXPECT_EQ(t->Article(a).Libelle, u"Pôle littéraire");
  EXPECT_TRUE(s.Journal.Echecs.empty());
}

TEST(FormesScoEG, PonderationsDeReferenceProtegees) {
  TBaseFormesScoEssai b(DeclarationsDuGroupe());
  TServicesEGEssai s(b.Xi());
  IPtr<IGestionnaireArticlesInitiaux> g = DeclarationPonderation().Createur(b.Xi());
  g->CreerArticlesInitiaux(false);
  // The second pass must recognise the two weightings already there and add nothing.
  g->CreerArticlesInitiaux(false);
  TXiPonderation* t = b.Xi()->XiPonderation();
  ASSERT_EQ(t->NbArticles(), 2);
  // The search is by numerator and denominator: 60/60 and 50/60 are the two reference weightings.
  const uint32_t a = t->ChercherParFraction(60, 60);
  const uint32_t c = t->ChercherParFraction(50, 60);
  ASSERT_NE(a, 0u);
  ASSERT_NE(c, 0u);
  EXPECT_EQ(t->NumeroPonderationParDefaut(), a);
  // The two are not protected alike. The default one, 60/60, can be neither modified nor deleted;
  // 50/60 can be modified but not deleted.
  EXPECT_FALSE(t->PeutModifier(a));
  EXPECT_FALSE(t->PeutSupprimer(a));
  EXPECT_TRUE(t->PeutModifier(c));
  EXPECT_FALSE(t->PeutSupprimer(c));
  EXPECT_FALSE(t->Article(c).DepuisSTSWEB);
}

class FichierKIVAncien : public DossierEssai {};

// Version 8 of KIV stored no calendar period: the whole-year period of the
// base read comes from its creator.
TEST_F(FichierKIVAncien, PeriodeAnneeCompleteDuCreateur) {
  const UString LFichier = CheminU("kiv8.nbe");
  TFichiersScoEssai LFichiers(TypeVersion{8, 0, 0, 0}, PCV_KIV);
  {
    // The base that writes is gone before the file is read, so what is found afterwards comes from
    // the file or from the creators.
    TBaseFormesScoEssai b({&DeclarationPeriodeCalendrier(), &DeclarationPonderation()});
    b.Nouvelle();
    const IPtr<IErreur> e = b.Ecrire(LFichier);
    EXPECT_FALSE(e) << ArbreErreurs(e);
  }
  TBaseFormesScoEssai b({&DeclarationPeriodeCalendrier(), &DeclarationPonderation()});
  // Installed before the reading, because the initial records are completed during it and the
  // period's creator needs its service by then.
  TServicesEGEssai s(b.Xi());
  const IPtr<IErreur> e = b.Lire(LFichier);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  TXiPeriodeCalendrier* t = b.Xi()->XiPeriodeCalendrier();
  // The number is recorded by the table; 0 would mean that no period of the whole year was made.
  const uint32_t n = t->NumeroAnneeComplete();
  ASSERT_NE(n, 0u);
  // The label begins with two spaces, which are part of the text compared.
  EXPECT_EQ(t->Article(n).Libelle, u"  Année Complète");
  EXPECT_EQ(t->Article(n).DomainePeriode.NombreSemaines(), 52);
  EXPECT_EQ(t->Article(n).OrigineCreation, OCPC_Pre_AnneeComplete);
  EXPECT_FALSE(t->PeutSupprimer(n));
}

}  // namespace formes_sco_eg
}  // namespace tessaron
