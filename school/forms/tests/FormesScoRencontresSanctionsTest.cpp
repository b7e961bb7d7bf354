// Stored forms of school-life relations, meetings, responsibles, lateness,
// sanctions, sessions, sectors, signatures and text messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "essais/DossierEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/forms/life/FormesScoRencontresSanctions.h"
#include "school/forms/people/FormesScoResponsables.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/tests/FormesScoGroupesEssai.h"
#include "school/interfaces/life/ServiceSco_SMSType.h"
#include "school/interfaces/life/ServiceSco_SecteurDActivite.h"
#include "school/interfaces/life/ServiceSco_Signature.h"

namespace tessaron {
namespace formes_rencontres {
using namespace essai;

// The services of the tests: each call noted; creations go to the tables.
class TServicesEssai : public TObjetInterfacable,
                       public virtual TNonApplicable_IServiceSecteurDActivite,
                       public virtual TNonApplicable_IServiceSMSTypeCP,
                       public virtual TNonApplicable_IServiceSMSType {
 public:
  TS_CLASSE(TServicesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceSecteurDActivite, IServiceSMSTypeCP, IServiceSMSType)
  explicit TServicesEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  // The call is noted before the row is made, and the row goes straight into the table without
  // coming back through a service. The new number leaves through n. Ordre gets 7 so that a later
  // test can tell whether the form of the sectors touches that field.
  void Creer(const UString& l, uint32_t& n) override {
    Appels.push_back("Secteur " + VersUtf8(l));
    TypeSecteurDActivite r;
    r.Libelle = l;
    r.Ordre = 7;
    n = B->XiSecteurDActivite()->CreerArticle(r);
  }
  // The visibility options have no parameter name and are not kept, so a test cannot find them in
  // the row. The caller learns the new number through n; the returned result is null.
  IPtr<IResultat> Creer(const TypeOrigineCreationSMSType& o, const TypeGenreIndividu& g,
                        const TypeCategorieMessage& c, const UString& l, const UString& t,
                        const TypeProduitsMessage& p, const TypeOptionsVisibiliteMessage&,
                        uint32_t& n) override {
    Appels.push_back("SMS " + VersUtf8(l));
    // The refusal comes after the note and before the creation: the call shows in Appels, no row
    // is made and n keeps its value.
    if (Echec) throw EInvalidOperation(u"refusé");
    TypeSMSTypeCP r;
    r._OrigineCreation = o;
    r._GenreDestinataire = g;
    r._Categorie = c;
    r.Libelle = l;
    r.Texte = t;
    r.ProduitsUtilisateurs = p;
    n = B->XiSMSType()->CreerArticle(r);
    return nullptr;
  }
  // The whole article is read, one field is changed and the whole is written back, so origin, text
  // and products survive the new label.
  IPtr<IResultat> ModifierLibelle(uint32_t n, const UString& l) override {
    Appels.push_back("Libelle " + VersUtf8(l));
    TypeSMSTypeCP r;
    B->XiSMSType()->Lire(n, r);
    r.Libelle = l;
    B->XiSMSType()->Modifier(n, r);
    return nullptr;
  }
  // The origin is noted as a number, which is what lets a test expect "Origine 4". The row is read
  // first, so that its other fields are kept.
  IPtr<IResultat> ModifierOrigineCreation(uint32_t n, int32_t o) override {
    Appels.push_back("Origine " + std::to_string(o));
    TypeSMSTypeCP r;
    B->XiSMSType()->Lire(n, r);
    r._OrigineCreation = o;
    B->XiSMSType()->Modifier(n, r);
    return nullptr;
  }
  TBaseXiSco* B;
  std::vector<std::string> Appels;
  // Looked at by the creation of text messages alone; sectors and label or origin changes go
  // through even when it is set.
  bool Echec = false;
};

// The signatures' service (its label setter is not the models' one): its
// calls noted with the others'.
class TSignaturesEssai : public TObjetInterfacable,
                         public TNonApplicable_IServiceSignatureCP,
                         public TNonApplicable_IServiceSignature {
 public:
  TS_CLASSE(TSignaturesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceSignatureCP, IServiceSignature)
  TSignaturesEssai(TBaseXiSco* ABase, std::vector<std::string>* AAppels)
      : TObjetInterfacable(true), B(ABase), Appels(*AAppels) {}
  // The logo bytes are dropped: the row holds a label and nothing else from the caller.
  void Creer(const UString& l, std::span<const uint8_t>, uint32_t& n) override {
    Appels.push_back("Signature " + VersUtf8(l));
    TypeSignatureCP r;
    r.Libelle = l;
    n = B->XiSignature()->CreerArticle(r);
  }
  // Noted without touching the table, so a logo change leaves a trace in Appels only.
  void ModifierLogo(uint32_t n, std::span<const uint8_t>) override {
    Appels.push_back("Logo " + std::to_string(n));
  }
  TBaseXiSco* B;
  // This refers to the vector owned by the TServicesEssai object, not to a copy. Calls to both
  // services therefore stand in one list, in the order they were made, and one clear() empties it
  // for both.
  std::vector<std::string>& Appels;
};

// Stands between the base and a local service. Tests reach the service given to SetService;
// Invoquer does nothing, so a call that went through serialisation would have no effect here.
class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// Holds a base with the forms of this group, the two noting services and the proxies that lead the
// base to them. A test prepares rows, asks Forme for the form of a version and product, then
// converts records through it or runs the creators of initial articles and compares Appels.
class FormesRencontres : public DossierEssai {
 protected:
  FormesRencontres() {
    // The services already exist when this body runs, since members are initialised before it. One
    // object serves both sectors and text messages and is handed over through its IServiceSMSType
    // side for either identifier; the signatures have their own object.
    for (const TGUID& g :
         {IServiceSecteurDActivite::IID, IServiceSignature::IID, IServiceSMSType::IID}) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(g);
      p->SetService(g == IServiceSignature::IID
                        ? IPtr<IInterface>(static_cast<IServiceSignature*>(Signatures.get()))
                        : IPtr<IInterface>(static_cast<IServiceSMSType*>(Services.get())));
      Proxies.AjouterProxy(p);
    }
    // The base receives the address of a member, not a copy, so the list must stay in place for as
    // long as the base may use it.
    TSetupBaseXi::SetListeProxies(b.Xi(), &Proxies);
  }
  // Members are destroyed in reverse order of declaration, so Proxies goes before b. Without this
  // reset the base would keep a pointer to a dead list during its own destruction.
  ~FormesRencontres() override {
    TSetupBaseXi::SetListeProxies(b.Xi(), nullptr);
    // The product is reached through a static function and outlives the fixture. A test that
    // changes it would otherwise pass its last value on to the next test of the process.
    TGestionnaireArticlesInitiauxSMSType::ProduitApplication() = PCV_KIV;
  }

  // The form of ANom for a file of that version and product.
  TNetXi* Forme(const char16_t* ANom, const TypeVersion& AVersion,
                TypeProduitCorvalis AProduit = PCV_NEBRIX) {
    // The version and product must be set first, because the search is made in b.Net as they leave
    // it. The result is null when that version or product does not store the table, so callers
    // check it before use.
    b.Instancier(AVersion, AProduit);
    return b.Net->GetNetTableParNom(ANom);
  }
  static TypeVersion Courante() { return TNetBaseFormesSco::VersionProgrammeSco(); }
  TReferencesRequisesEssai Refs;
  // A new article of t with its required logins and medical file, and
  // shared rows for its other required references.
  template <class TTable>
  uint32_t Nouvel(TTable* t) {
    // The record is value-initialised, given the table's defaults, then its required references,
    // and is created last. The number comes back to the caller; tests compare it with 0 when a
    // failed creation would make their later checks meaningless.
    typename TTable::TypeEnregistrement r{};
    t->ValeursParDefaut(r);
    // The test is on the record type and is settled at compile time: tables without this field
    // skip the block and need not have it. Two separate login rows are made, so the two fields do
    // not share one.
    if constexpr (requires { r.NumeroAuthentifiantENT; }) {
      TypeAuthentifiant a;
      r.NumeroAuthentifiant = b.Xi()->XiAuthentifiant()->CreerArticle(a);
      r.NumeroAuthentifiantENT = b.Xi()->XiAuthentifiant()->CreerArticle(a);
    }
    // Each new article gets a medical file of its own, unlike the references completed below,
    // which may point to shared rows.
    if constexpr (requires { r.NumeroDossierMedical; }) {
      TypeDossierMedical d;
      r.NumeroDossierMedical = b.Xi()->XiDossierMedical()->CreerArticle(d);
    }
    // Any other required reference: a shared row.
    Refs.Completer(t, &r);
    return t->CreerArticle(r);
  }
  // Labels come in rank order, and back() is the label of the highest rank read.
  std::vector<UString> LibellesSMS() {
    std::vector<UString> r;
    TXiSMSType* t = b.Xi()->XiSMSType();
    TypeSMSTypeCP s;
    // Ranks run from 1 to NbArticles() inclusive. A rank that cannot be read is left out, so the
    // result may be shorter than the table.
    for (int32_t i = 1; i <= t->NbArticles(); ++i)
      if (t->Lire(t->NumeroDeRang(i), s)) r.push_back(s.Libelle);
    return r;
  }
  // Writes the row directly into the table, so nothing is added to Appels. Origin 0 makes a user's
  // model; passing a predefined origin makes a predefined one under whatever label the test wants.
  uint32_t SMSUtilisateur(const UString& ALibelle, int32_t AOrigine = 0) {
    TypeSMSTypeCP r;
    r.Libelle = ALibelle;
    r._GenreDestinataire = GI_Responsable;
    r.ProduitsUtilisateurs = {PCV_MALVERO};
    r._OrigineCreation = AOrigine;
    return b.Xi()->XiSMSType()->CreerArticle(r);
  }
  // Spreads the fields of one entry of SMSTypesInitiaux() over the manager's parameters. The
  // result is the number of the model found or created, or 0 if its creation was refused.
  static uint32_t Trouver(TGestionnaireArticlesInitiauxSMSType& g, const TSMSTypeInitial& p) {
    return g.TrouverOuCreerSMSType(false, p.Origine, p.Destinataire, p.Categorie, p.Libelle,
                                   p.Texte, p.Produits, p.Visibilite);
  }

  // The declarations of this group only.
  static TListeDeclarationsTables Declarations() {
    TListeDeclarationsTables l;
    AjouterDeclarationsRencontresSanctions(l);
    return l;
  }
  // The order of these members matters: Services and Signatures are built from b.Xi(), and
  // Signatures also takes the address of Services->Appels. Moving b or Services below them would
  // use an object not yet built.
  TBaseFormesScoEssai b{Declarations()};
  IPtr<TServicesEssai> Services = Nouveau<TServicesEssai>(b.Xi());
  IPtr<TSignaturesEssai> Signatures = Nouveau<TSignaturesEssai>(b.Xi(), &Services->Appels);
  TListeProxiesServicesInvocables Proxies;
};

// --- Versions and forms.

TEST_F(FormesRencontres, FormesSelonVersionEtProduit) {
  // Many rows stand on the two sides of a limit: RETARD at 23.9 still has the form before 24, and
  // at 24.0 the plain one. Others hold the version and change the product: SITUATION at 19.0 is
  // absent for PCV_NEBRIX and present for PCV_KIV.
  struct TCas {
    const char16_t* Table;
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    const char16_t* Forme;  // none: not stored
  } LCas[] = {
      {u"RELATIONSESSIONDESTAGERESSOURCE",
       {10, 5, 0, 0},
       PCV_MALVERO,
       u"TNetRelationSessionDeStageRessource"},
      {u"RELATIONSESSIONDESTAGERESSOURCE", {10, 5, 0, 0}, PCV_NEBRIX, nullptr},
      {u"RELATIONSTAGEPERIODENOTATION", {21, 9, 0, 0}, PCV_KIV, nullptr},
      {u"RELATIONSTAGEPROFESSEUR",
       {20, 3, 0, 0},
       PCV_MALVERO,
       u"TNetRelationStageProfesseurQRVAvant21_0_0"},
      {u"RELATIONSTAGEMAITREDESTAGE", {21, 0, 0, 0}, PCV_NEBRIX, u"TNetRelationStageMaitreDeStage"},
      {u"RENCONTRE", {21, 9, 0, 0}, PCV_NEBRIX, u"TNetRencontreKIVAvant2200"},
      {u"RENCONTRE", {23, 1, 0, 0}, PCV_NEBRIX, u"TNetRencontreAvant2400"},
      {u"RENCONTRE", {24, 0, 0, 0}, PCV_NEBRIX, u"TNetRencontre"},
      {u"RESPONSABLE", {21, 5, 0, 0}, PCV_MALVERO, u"TNetResponsableAvant22"},
      {u"RESPONSABLE", {22, 5, 0, 0}, PCV_MALVERO, u"TNetResponsableAvant23"},
      {u"RETARD", {21, 0, 0, 0}, PCV_KIV, u"TNetRetardScoAvant22_0_0"},
      {u"RETARD", {22, 0, 0, 0}, PCV_KIV, u"TNetRetardScoAvant23_0_0"},
      {u"RETARD", {23, 9, 0, 0}, PCV_KIV, u"TNetRetardScoAvant24"},
      {u"RETARD", {24, 0, 0, 0}, PCV_KIV, u"TNetRetard"},
      {u"SANCTION", {21, 0, 0, 0}, PCV_NEBRIX, u"TNetSanctionNebrixAvant22_0_0"},
      {u"SANCTION", {22, 0, 0, 0}, PCV_NEBRIX, u"TNetSanctionScoAvant23_0_0"},
      {u"SESSIONRENCONTRE", {23, 0, 0, 0}, PCV_MALVERO, u"TNetSessionRencontreAvant2400"},
      {u"SESSIONDESTAGEHISTORIQUE", {21, 0, 0, 0}, PCV_KIV, nullptr},
      {u"SITUATION", {19, 0, 0, 0}, PCV_NEBRIX, nullptr},
      {u"SITUATION", {19, 0, 0, 0}, PCV_KIV, u"TNetSituation"},
      {u"SIGNATURE", {21, 0, 0, 0}, PCV_KIV, nullptr},
      {u"SMSTYPE", {22, 0, 0, 0}, PCV_KIV, u"TNetSMSTypeScoAvant23_0_0"},
      {u"SMSTYPE", {23, 0, 0, 0}, PCV_KIV, u"TNetSMSType"},
  };
  for (const auto& c : LCas) {
    TNetXi* f = Forme(c.Table, c.Version, c.Produit);
    SCOPED_TRACE(VersUtf8(c.Table) + " " + VersUtf8(c.Version.EnChaine()));
    // The absent case ends here, because the checks that follow go through the pointer.
    if (!c.Forme) {
      EXPECT_EQ(f, nullptr);
      continue;
    }
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(UString(f->Classe().Nom), c.Forme);
  }
}

// --- Relations and meetings.

TEST_F(FormesRencontres, RessourceDeSessionDeStageSelonLeGenre) {
  b.Nouvelle();
  const uint32_t LSession = Nouvel(b.Xi()->XiSessionDeStage());
  const uint32_t LGroupe = Nouvel(b.Xi()->XiGroupe());
  ASSERT_NE(LGroupe, 0u);
  TNetXi* f = Forme(u"RELATIONSESSIONDESTAGERESSOURCE", Courante());
  ASSERT_NE(f, nullptr);
  // The ident stored below is that of a real group in all four cases, so a refusal can come only
  // from the kind, not from an unknown ident.
  struct TCas {
    TypeGenreRessource Genre;
    bool Accepte;
  } LCas[] = {{TypeGenreRessource::Groupe, true},
              {TypeGenreRessource::PartieDivision, false},
              {TypeGenreRessource::Professeur, false},
              {TypeGenreRessource::Salle, false}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(static_cast<int>(c.Genre));
    TypeNetRelationSessionDeStageRessource s;
    s.Ident = 3;
    s.IdentSessionDeStage = b.Xi()->XiSessionDeStage()->GetIdent(LSession);
    s.GenreRessource = static_cast<uint8_t>(c.Genre);
    s.IdentRessource = b.Xi()->XiGroupe()->GetIdent(LGroupe);
    TypeRelationSessionDeStageRessource m;
    // A value that no article here is meant to have: finding 0 after a refused read shows that the
    // field was cleared, not merely left alone.
    m.NumeroRessource = 99;
    IPtr<IErreur> e;
    f->ConvertirLecture(&s, &m, e, 0);
    EXPECT_EQ(m.NumeroSessionDeStage, LSession);
    const std::string LErreurs = ArbreErreurs(e);
    if (c.Accepte) {
      EXPECT_FALSE(e) << LErreurs;
      EXPECT_EQ(m.NumeroRessource, LGroupe);
      continue;
    }
    EXPECT_EQ(m.NumeroRessource, 0u);
    // One error.
    ASSERT_NE(LErreurs.find("Ressource inexistante"), std::string::npos) << LErreurs;
    // The first and last places where the text is found are the same, so it occurs exactly once.
    EXPECT_EQ(LErreurs.find("Ressource inexistante"), LErreurs.rfind("Ressource inexistante"));
    // Written back: no resource, the same error.
    TypeNetRelationSessionDeStageRessource w;
    IPtr<IErreur> ew;
    // The refused read has set the number to 0. A real group is put back, otherwise the 0 expected
    // in the written record could come from the missing resource and not from the kind.
    m.NumeroRessource = LGroupe;
    f->ConvertirEcriture(&m, &w, ew, 0, 1);
    EXPECT_EQ(w.IdentRessource, 0u);
    EXPECT_NE(ArbreErreurs(ew).find("Ressource inexistante"), std::string::npos);
  }
}

TEST_F(FormesRencontres, StagesDesFichiers20SansOrdreNiAppreciationDesProfesseurs) {
  b.Nouvelle();
  TXiStage* LStages = b.Xi()->XiStage();
  const uint32_t LStage = Nouvel(LStages);
  const uint32_t LMaitre = Nouvel(b.Xi()->XiMaitreDeStage());
  ASSERT_NE(LMaitre, 0u);
  for (TypeProduitCorvalis p : {PCV_NEBRIX, PCV_MALVERO}) {
    SCOPED_TRACE(static_cast<int>(p));
    IPtr<IErreur> e;
    TNetXi* fp = Forme(u"RELATIONSTAGEPROFESSEUR", {20, 5, 0, 0}, p);
    ASSERT_NE(fp, nullptr);
    TypeNetRelationStageProfesseurQRVAvant21_0_0 sp{1, LStages->GetIdent(LStage), 0};
    TypeRelationStageProfesseur mp;
    // Files of version 20 hold neither field for a teacher. Both are given values beforehand so
    // that the checks show the read resetting them, even on a record that was already filled.
    mp.OrdreHierarchique = 4;
    mp.Appreciation = u"ancienne";
    fp->ConvertirLecture(&sp, &mp, e, 1);
    EXPECT_EQ(mp.NumeroStage, LStage);
    EXPECT_EQ(mp.OrdreHierarchique, 0);
    EXPECT_TRUE(mp.Appreciation.empty());

    TNetXi* fm = Forme(u"RELATIONSTAGEMAITREDESTAGE", {20, 5, 0, 0}, p);
    ASSERT_NE(fm, nullptr);
    TypeNetRelationStageMaitreDeStageQRVAvant21_0_0 sm{
        2, LStages->GetIdent(LStage), b.Xi()->XiMaitreDeStage()->GetIdent(LMaitre), u"Sérieux"};
    TypeRelationStageMaitreDeStage mm;
    // The error is shared with the read of the teacher above; it is cleared so that the last check
    // speaks of this read alone.
    e = nullptr;
    fm->ConvertirLecture(&sm, &mm, e, 0);
    EXPECT_EQ(mm.NumeroMaitreDeStage, LMaitre);
    EXPECT_EQ(mm.Appreciation, u"Sérieux");
    EXPECT_EQ(mm.OrdreHierarchique, 0);
    EXPECT_FALSE(e) << ArbreErreurs(e);
  }
}

TEST_F(FormesRencontres, RencontresAnciennesEtSalleJamaisEcrite) {
  b.Nouvelle();
  const uint32_t LSession = Nouvel(b.Xi()->XiSessionRencontre());
  const uint32_t LEleve = Nouvel(b.Xi()->XiEleve());
  ASSERT_NE(LEleve, 0u);
  // Stored records name articles by ident while the models use table numbers, hence the
  // translation. The teacher's ident is 0: these meetings have none.
  const uint32_t is = b.Xi()->XiSessionRencontre()->GetIdent(LSession),
                 ie = b.Xi()->XiEleve()->GetIdent(LEleve), ip = 0;
  IPtr<IErreur> e;
  // 21.x: NonUrgence kept; class, room and best place dropped.
  TypeNetRencontreKIVAvant2200 a{1, is, ie, 31, ip, 32, 5, 2, 1, 9, -3, 1, 2, true, false};
  TypeRencontre m;
  Forme(u"RENCONTRE", {21, 0, 0, 0})->ConvertirLecture(&a, &m, e, 0);
  EXPECT_EQ(m.NonUrgence, -3);
  EXPECT_EQ(m.Place, 5u);
  EXPECT_EQ(m.Etat, TypeEtatCours::Impose);
  EXPECT_EQ(m.VoeuProfesseur, TypeVoeuRencontre::Indispensable);
  EXPECT_EQ(m.NumeroSessionRencontre, LSession);
  EXPECT_EQ(m.NumeroEleve, LEleve);
  EXPECT_FALSE(m.ValidationVoeuEleve);
  // 23.x: NonUrgence lost.
  TypeNetRencontreAvant2400 c{1, is, ie, ip, 32, 6, 2, 3, 9, -3, 0, 0, false, true};
  // A fresh record is needed here: m still holds -3 from the older form, which would hide whether
  // this version drops the value.
  TypeRencontre m2;
  Forme(u"RENCONTRE", {23, 0, 0, 0})->ConvertirLecture(&c, &m2, e, 0);
  EXPECT_EQ(m2.NonUrgence, 0);
  EXPECT_EQ(m2.Place, 6u);
  EXPECT_TRUE(m2.CreationManuelle);
  EXPECT_EQ(m2.NumeroEleve, LEleve);
  // The current form: validations under their stored names, the room 0.
  TNetXi* f = Forme(u"RENCONTRE", Courante());
  // One validation is set and the other left false, so that exchanging the two when writing would
  // be noticed.
  m2.ValidationVoeuProf = true;
  TypeNetRencontre w;
  // Filled beforehand so that the 0 found afterwards proves the room was overwritten, not skipped.
  w.IdentSalle = 77;
  f->ConvertirEcriture(&m2, &w, e, 0, 1);
  EXPECT_EQ(w.IdentSalle, 0u);
  EXPECT_TRUE(w.ValiderVoeuProf);
  EXPECT_FALSE(w.ValiderVoeuEleve);
  EXPECT_EQ(w.IdentProfesseur, ip);
  EXPECT_EQ(w.Etat, static_cast<uint8_t>(TypeEtatCours::APoser));
}

TEST_F(FormesRencontres, SuppressionDeRelationSpecialiteOptionIntacte) {
  b.Nouvelle();
  TNetXi* f = Forme(u"RELATIONSPECIALITEOPTION", Courante());
  ASSERT_NE(f, nullptr);
  // The idents 123 and 456 belong to no article made by this test. In mode 2 they are not looked
  // up: the numbers 8 and 9 stay and no error is raised.
  TypeNetRelationSpecialiteOption s{4, 123, 456};
  TypeRelationSpecialiteOption m{4, 8, 9};
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 2);
  EXPECT_EQ(m.NumeroSpecialite, 8u);
  EXPECT_EQ(m.NumeroOption, 9u);
  EXPECT_FALSE(e);
}

// --- Lateness, sanctions, responsibles, sessions.

TEST_F(FormesRencontres, RetardSansMotifSelonLaVersion) {
  b.Nouvelle();
  const uint32_t LEleve = Nouvel(b.Xi()->XiEleve());
  ASSERT_NE(LEleve, 0u);
  TypeMotifRetard LMotif;
  // Forms before 24 fall back on the reason with this origin, so it has to be in the table before
  // the reads below.
  LMotif.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
  const uint32_t LInconnu = b.Xi()->XiMotifRetard()->CreerArticle(LMotif);
  ASSERT_NE(LInconnu, 0u);
  // No reason is named in this record. The same record goes to the 23.5 form, which puts in the
  // unknown reason and its parent, and to the 24.0 form, which reports the missing ident and
  // leaves 0.
  TypeNetRetard s;
  s.Ident = 1;
  s.IdentEleve = b.Xi()->XiEleve()->GetIdent(LEleve);
  s.Justification = u"bus";
  IPtr<IErreur> e;
  TypeRetard m;
  Forme(u"RETARD", {23, 5, 0, 0})->ConvertirLecture(&s, &m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.NumeroEleve, LEleve);
  EXPECT_EQ(m.Justification, u"bus");
  EXPECT_EQ(m.NumeroMotif, LInconnu);
  EXPECT_EQ(m.NumeroMotifParent, LInconnu);
  // The first read left e null, as checked above, so the error asserted next comes from the 24.0
  // form. A new model also keeps LInconnu from being carried over.
  TypeRetard m24;
  Forme(u"RETARD", {24, 0, 0, 0})->ConvertirLecture(&s, &m24, e, 0);
  ASSERT_TRUE(e);
  EXPECT_NE(ArbreErreurs(e).find("IDENT = 0"), std::string::npos) << ArbreErreurs(e);
  EXPECT_EQ(m24.NumeroMotif, 0u);
  // An older lateness names no punishment nor justification.
  TypeNetRetardScoAvant22_0_0 a;
  a.Ident = 2;
  a.IdentEleve = s.IdentEleve;
  a.Duree = 12;
  TypeRetard m21;
  // Set before the read because the old record has no such field: the text must come out
  // unchanged, not emptied.
  m21.Justification = u"initiale";
  // A separate error, since e already holds the one from the 24.0 form.
  IPtr<IErreur> e21;
  Forme(u"RETARD", {21, 0, 0, 0})->ConvertirLecture(&a, &m21, e21, 1);
  EXPECT_FALSE(e21) << ArbreErreurs(e21);
  EXPECT_EQ(m21.Duree, 12u);
  EXPECT_EQ(m21.NumeroMotifParent, LInconnu);
  EXPECT_EQ(m21.Justification, u"initiale");
}

TEST_F(FormesRencontres, JoursDUneSanctionAncienne) {
  // A week counts for 7 days and a month for 30: 2 weeks give 14, and 1.5 months give 45. The
  // kinds 3 and 255 are none of the three units and give 0 days whatever the duration. These
  // values are exact in a float, so plain equality will do.
  struct TCas {
    float Duree;
    uint8_t Genre;
    float Jours;
  } LCas[] = {{2, DS_Jour, 2}, {2, DS_Semaine, 14}, {1.5f, DS_Mois, 45}, {3, 3, 0}, {3, 255, 0}};
  for (const auto& c : LCas)
    EXPECT_EQ(JoursDeDureeSanction(c.Duree, c.Genre), c.Jours) << int(c.Genre);
}

TEST_F(FormesRencontres, SanctionAncienneSansAuteurDateEffectiveDeDemande) {
  b.Nouvelle();
  TypeNetSanctionNebrixAvant22_0_0 s;
  s.Ident = 1;
  // The half day matters: the effective date is taken from the request date with its time of day,
  // so 45000.5 must not become 45000.
  s.DateDemande = 45000.5;
  s.Duree = 2;
  s.GenreDuree = DS_Semaine;
  TypeSanction m;
  // An author is put in first. The old record carries none, and the read must replace this one by
  // the administrative kind with number 0, even in mode 1, where the model is already filled.
  m.GenreIndividu = GIA_Professeur;
  m.NumeroIndividu = 5;
  IPtr<IErreur> e;
  Forme(u"SANCTION", {21, 0, 0, 0})->ConvertirLecture(&s, &m, e, 1);
  EXPECT_FLOAT_EQ(m.NombreDeJours, 14);
  EXPECT_EQ(m.GenreIndividu, GIA_Administratif);
  EXPECT_EQ(m.NumeroIndividu, 0u);
  EXPECT_EQ(m.DateEffective.Valeur, 45000.5);
}

TEST_F(FormesRencontres, AuteurDeSanctionSelonLeGenre) {
  b.Nouvelle();
  const uint32_t LPers = Nouvel(b.Xi()->XiPersonnel());
  ASSERT_NE(LPers, 0u);
  TNetXi* f = Forme(u"SANCTION", Courante());
  ASSERT_NE(f, nullptr);
  // The stored ident is that of a staff member throughout. The administrative kind takes no
  // individual, so it gives 0 without an error; the inspector and the former teacher give 0 with
  // one.
  struct TCas {
    TypeGenreIndividuAuteur Genre;
    uint32_t Attendu;
    bool Erreur;
  } LCas[] = {{GIA_Administratif, 0, false},
              {GIA_Personnel, LPers, false},
              {GIA_Inspecteur, 0, true},
              {GIA_ProfesseurHistorique, 0, true}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(static_cast<int>(c.Genre));
    TypeNetSanction s;
    s.Ident = 1;
    s.GenreIndividu = c.Genre;
    s.IdentIndividu = b.Xi()->XiPersonnel()->GetIdent(LPers);
    TypeSanction m;
    IPtr<IErreur> e;
    f->ConvertirLecture(&s, &m, e, 0);
    EXPECT_EQ(m.NumeroIndividu, c.Attendu);
    const std::string LErreurs = ArbreErreurs(e);
    EXPECT_EQ(LErreurs.find("Individu inexistant") != std::string::npos, c.Erreur) << LErreurs;
    // Written: the author of the kind, 0 otherwise.
    m.NumeroIndividu = LPers;
    TypeNetSanction w;
    IPtr<IErreur> ew;
    f->ConvertirEcriture(&m, &w, ew, 0, 1);
    // Attendu serves as a flag here: it is nonzero for the staff kind alone, the one case where
    // the ident must come back as it was read.
    EXPECT_EQ(w.IdentIndividu, c.Attendu ? s.IdentIndividu : 0u);
    EXPECT_EQ(ArbreErreurs(ew).find("Individu inexistant") != std::string::npos, c.Erreur);
  }
}

TEST_F(FormesRencontres, ResponsableExtraitSeulementALaLecture) {
  b.Nouvelle();
  TNetXi* f = Forme(u"RESPONSABLE", {22, 0, 0, 0}, PCV_MALVERO);
  ASSERT_NE(f, nullptr);
  TypeNetResponsableAvant23 s;
  s.Ident = 2;
  s.Nom = u"Martin";
  s.NbEnfantsACharge = 3;
  s.IdentSconet = 4321;
  TypeResponsable m;
  IPtr<IErreur> e;
  // Mode 1 is tried first, on a model whose flag is still false. After a mode 0 read the flag
  // would already be true, and a mode 1 read that leaves it alone could not be told from one that
  // sets it.
  f->ConvertirLecture(&s, &m, e, 1);
  EXPECT_FALSE(m.EstExtrait);
  EXPECT_EQ(m.Nom, u"Martin");
  EXPECT_EQ(m.NbEnfantsACharge, 3u);
  EXPECT_EQ(m.IdentSconet, 4321u);
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_TRUE(m.EstExtrait);
}

TEST_F(FormesRencontres, DebutDePublicationDUneSessionAncienne) {
  const double LPremiere = EncoderDate(2023, 9, 1), LDerniere = EncoderDate(2024, 7, 5);
  // The opening is one month before the day, held between the first and last dates. 11 September
  // 2023 gives 11 August, raised to 1 September; 20 September 2024 gives 20 August, lowered to 5
  // July. 31 March 2024 falls back to 29 February, the last day of a shorter month, and 15 January
  // at 18:00 keeps its hour on 15 December.
  struct TCas {
    double Jour, Attendu;
  } LCas[] = {
      {EncoderDate(2023, 9, 11), LPremiere},
      {EncoderDate(2024, 3, 31), EncoderDate(2024, 2, 29)},
      {EncoderDate(2024, 1, 15) + 0.75, EncoderDate(2023, 12, 15) + 0.75},
      {EncoderDate(2024, 9, 20), LDerniere},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(DebutPublicationSessionRencontre(c.Jour, LPremiere, LDerniere).Valeur, c.Attendu)
        << c.Jour;
}

TEST_F(FormesRencontres, SessionAncienneOuvreLaPublicationAuDebutDeLAnnee) {
  b.Nouvelle();
  // The bounds of the year must be in place before the read, which takes the opening dates from
  // them.
  TParametresAnnee* a = b.Xi()->ParametresAnnee();
  a->SetPremiereDate(EncoderDate(2023, 9, 4));
  a->SetDerniereDate(EncoderDate(2024, 7, 5));
  TypeNetSessionRencontreAvant2400 s;
  s.Ident = 1;
  // One month earlier is 14 August, before the year begins on 4 September, so both openings move
  // to 4 September. Requests close on the day of the session itself.
  s.Jour = EncoderDate(2023, 9, 14);
  s.ChoixClasseRencontre = GCCR_Toutes;
  TypeSessionRencontre m;
  // Set to true so that the false found after the read proves the old form turns it off.
  m.PublicationPlanning = true;
  IPtr<IErreur> e;
  Forme(u"SESSIONRENCONTRE", {23, 0, 0, 0})->ConvertirLecture(&s, &m, e, 1);
  EXPECT_EQ(m.DebutPublicationDesiderata.Valeur, EncoderDate(2023, 9, 4));
  EXPECT_EQ(m.DebutPublicationPlanning.Valeur, EncoderDate(2023, 9, 4));
  EXPECT_EQ(m.FinPublicationDesiderata.Valeur, s.Jour.Valeur);
  EXPECT_FALSE(m.PublicationPlanning);
  EXPECT_TRUE(m.AvecCoursGAEV);
  EXPECT_EQ(m.ChoixClasseRencontre, GCCR_Toutes);
}

// --- Activity sectors and signatures.

TEST_F(FormesRencontres, CinqSecteursSeulementDansUneTableVide) {
  b.Nouvelle();
  std::vector<std::string> LSecteurs;
  // Several services note into this one list, so the sectors are picked out by their prefix before
  // their number and order are compared.
  for (const std::string& a : Services->Appels)
    if (a.starts_with("Secteur ")) LSecteurs.push_back(a);
  EXPECT_EQ(LSecteurs,
            (std::vector<std::string>{
                "Secteur Ens. agricole", "Secteur Ens. général", "Secteur Ens. techn. hôtelier",
                "Secteur Ens. techn. industriel", "Secteur Ens. techn. tertiaire"}));
  // Ordre is never written nor read.
  TXiSecteurDActivite* t = b.Xi()->XiSecteurDActivite();
  TNetXi* f = Forme(u"SECTEURDACTIVITE", Courante());
  ASSERT_NE(f, nullptr);
  TypeSecteurDActivite m;
  t->Lire(t->NumeroDeRang(1), m);
  // The 7 was put in by TServicesEssai::Creer, which also shows that this row came through the
  // service.
  EXPECT_EQ(m.Ordre, 7u);
  TypeNetSecteurDActivite w;
  // Two different values test the two directions: the 3 is replaced by 0 when writing, and the 9
  // set below must not replace the 7 of the model when reading.
  w.Ordre = 3;
  IPtr<IErreur> e;
  f->ConvertirEcriture(&m, &w, e, 0, 1);
  EXPECT_EQ(w.Ordre, 0u);
  EXPECT_EQ(w.Libelle, m.Libelle);
  w.Ordre = 9;
  f->ConvertirLecture(&w, &m, e, 1);
  EXPECT_EQ(m.Ordre, 7u);
  // A table that held one sector gets none.
  Services->Appels.clear();
  // The argument is the number of articles the table held. Appels has just been emptied, so any
  // creation noted comes from this call.
  DeclarationSecteurDActivite().Createur(b.Xi())->CompleterTableVide(1);
  EXPECT_TRUE(Services->Appels.empty());
}

// A sector already there under an example's label, written otherwise, is
// that example: the label index finds it and nothing is made twice.
TEST_F(FormesRencontres, UnSecteurDejaPresentParSonLibelleNEstPasRecree) {
  // Instancier is used here in place of Nouvelle, whose examples would already fill the table and
  // leave nothing to create.
  b.Instancier(Courante(), PCV_NEBRIX);
  TXiSecteurDActivite* t = b.Xi()->XiSecteurDActivite();
  TypeSecteurDActivite r;
  t->ValeursParDefaut(r);
  // Differs from the example "Ens. général" by its capitals alone, accented letters included.
  r.Libelle = u"ENS. GÉNÉRAL";
  t->CreerArticle(r);
  Services->Appels.clear();
  // With 0 the examples are wanted although one row is there, so the search by label is what holds
  // back the one already present: four calls are noted, not five.
  DeclarationSecteurDActivite().Createur(b.Xi())->CompleterTableVide(0);
  EXPECT_EQ(Services->Appels,
            (std::vector<std::string>{"Secteur Ens. agricole", "Secteur Ens. techn. hôtelier",
                                      "Secteur Ens. techn. industriel",
                                      "Secteur Ens. techn. tertiaire"}));
}

TEST_F(FormesRencontres, SignaturesInitialesSelonLesPresentes) {
  // The table is brought up to two signatures, using the first standard label still free. With
  // "Autre" alone one is missing and "Signature 1" is made; with "A" and "B" nothing is, though
  // neither standard label is present.
  struct TCas {
    std::vector<UString> Presentes;
    std::vector<std::string> Creees;
  } LCas[] = {
      {{}, {"Signature Signature 1", "Signature Signature 2"}},
      {{u"Signature 2"}, {"Signature Signature 1"}},
      {{u"Signature 1"}, {"Signature Signature 2"}},
      {{u"Autre"}, {"Signature Signature 1"}},
      {{u"A", u"B"}, {}},
  };
  for (const auto& c : LCas) {
    TXiSignature* t = b.Xi()->XiSignature();
    // The cases share one base, so each starts by emptying the table.
    t->Vider();
    for (const UString& l : c.Presentes) {
      TypeSignatureCP r;
      r.Libelle = l;
      t->CreerArticle(r);
    }
    // Emptied after the rows are prepared, so the comparison sees the calls of the creator and
    // nothing else.
    Services->Appels.clear();
    DeclarationSignature().Createur(b.Xi())->CreerArticlesInitiaux(false);
    EXPECT_EQ(Services->Appels, c.Creees) << c.Presentes.size();
  }
}

// --- Text messages.

TEST_F(FormesRencontres, ModelesInitiauxSelonLeProduitDeLApplication) {
  // For PCV_MALVERO the 14 models are 13 predefined ones and one ordinary one; PCV_KIV gets the
  // ordinary one alone, and PCV_NEBRIX none.
  struct TCas {
    TypeProduitCorvalis Produit;
    size_t Modeles, Predefinis;
  } LCas[] = {{PCV_KIV, 1, 0}, {PCV_MALVERO, 14, 13}, {PCV_NEBRIX, 0, 0}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(static_cast<int>(c.Produit));
    // Set before the manager is built and run, since the choice of models depends on it. The
    // destructor of the fixture puts PCV_KIV back.
    TGestionnaireArticlesInitiauxSMSType::ProduitApplication() = c.Produit;
    TXiSMSType* t = b.Xi()->XiSMSType();
    t->Vider();
    auto g = Nouveau<TGestionnaireArticlesInitiauxSMSType>(b.Xi());
    g->CreerArticlesInitiaux(false);
    g->CompleterTableVide(0);
    EXPECT_EQ(static_cast<size_t>(t->NbArticles()), c.Modeles);
    EXPECT_EQ(t->Predefinis().size(), c.Predefinis);
    for (uint32_t n : t->Predefinis()) {
      EXPECT_FALSE(t->PeutModifier(n));
      EXPECT_FALSE(t->PeutSupprimer(n));
    }
    // With no model LibellesSMS() is empty, and calling back() on it would be undefined.
    if (c.Modeles == 0) continue;
    EXPECT_EQ(LibellesSMS().back(), u"Bonne rentrée");
    // The last rank holds the ordinary model, which may be deleted, unlike the predefined ones
    // checked above.
    EXPECT_TRUE(t->PeutSupprimer(t->NumeroDeRang(t->NbArticles())));
  }
  EXPECT_EQ(SMSTypesInitiaux().back().Texte,
            u"«CivNomProf.»\r\nJe vous souhaite une bonne rentrée !");
  EXPECT_EQ(UString(SMSTypesInitiaux()[8].Libelle), u"SMS Exlusion");
}

TEST_F(FormesRencontres, ModelePredefiniReprendSonLibelle) {
  // A user's model holds the label that belongs to a predefined one. It must move to the first
  // free suffix: "_1", or "_2" when another row already has "_1".
  for (bool LPremierPris : {false, true}) {
    SCOPED_TRACE(LPremierPris);
    b.Xi()->XiSMSType()->Vider();
    const uint32_t LUtilisateur = SMSUtilisateur(u"SMS absence");
    if (LPremierPris) SMSUtilisateur(u"SMS absence_1");
    // The predefined row exists under another label. It is recognised by its origin, so the
    // manager returns this number and gives it its own label back.
    const uint32_t LPredefini = SMSUtilisateur(u"Absence", OCSMST_Pre_RespAbsenceEleve);
    auto g = Nouveau<TGestionnaireArticlesInitiauxSMSType>(b.Xi());
    EXPECT_EQ(Trouver(*g, SMSTypesInitiaux()[1]), LPredefini);
    TypeSMSTypeCP r;
    b.Xi()->XiSMSType()->Lire(LUtilisateur, r);
    EXPECT_EQ(r.Libelle, LPremierPris ? u"SMS absence_2" : u"SMS absence_1");
    b.Xi()->XiSMSType()->Lire(LPredefini, r);
    EXPECT_EQ(r.Libelle, u"SMS absence");
  }
  // A user "SMS retard" becomes the predefined one; nothing is created.
  b.Xi()->XiSMSType()->Vider();
  const uint32_t LRetard = SMSUtilisateur(u"SMS retard");
  Services->Appels.clear();
  auto g = Nouveau<TGestionnaireArticlesInitiauxSMSType>(b.Xi());
  EXPECT_EQ(Trouver(*g, SMSTypesInitiaux()[4]), LRetard);
  // The single note shows that the row was adopted by changing its origin, with neither a creation
  // nor a change of label.
  EXPECT_EQ(Services->Appels, (std::vector<std::string>{"Origine 4"}));
  // A refused creation is swallowed.
  Services->Echec = true;
  EXPECT_EQ(Trouver(*g, SMSTypesInitiaux()[5]), 0u);
}

TEST_F(FormesRencontres, ModeleUtilisateurDUnFichier22Renomme) {
  b.Nouvelle();
  // Nouvelle may have brought in initial models; the table is emptied so that the section written
  // below holds the user's model alone.
  b.Xi()->XiSMSType()->Vider();
  SMSUtilisateur(u"sms tig");
  b.Instancier(Courante(), PCV_NEBRIX);
  // Written once in the current form, then read back under two versions, so a difference in the
  // labels comes from the version and not from the bytes.
  const std::vector<uint8_t> LSection = b.EcrireSection(u"SMSTYPE");
  for (const TypeVersion& v : {TypeVersion{22, 5, 0, 0}, TypeVersion{23, 0, 0, 0}}) {
    SCOPED_TRACE(VersUtf8(v.EnChaine()));
    // Emptied on each pass, so the label found afterwards can only come from the section.
    b.Xi()->XiSMSType()->Vider();
    b.Instancier(v, PCV_NEBRIX);
    EXPECT_EQ(b.LireSection(u"SMSTYPE", LSection.data(), LSection.size()), UString());
    // The change applies below version 23: under 22.5 the model becomes "sms tig (2)", under 23.0
    // it keeps its label.
    EXPECT_EQ(LibellesSMS(),
              (std::vector<UString>{v < TypeVersion{23} ? u"sms tig (2)" : u"sms tig"}));
  }
}

TEST_F(FormesRencontres, SMSEnvoyeDestinataireHorsGenresIntouche) {
  b.Nouvelle();
  const uint32_t LPers = Nouvel(b.Xi()->XiPersonnel());
  ASSERT_NE(LPers, 0u);
  TNetXi* f = Forme(u"SMSENVOYE", Courante());
  ASSERT_NE(f, nullptr);
  TypeNetSMSEnvoyeCP s;
  s.Ident = 1;
  s._GenreDestinataire = 0x100 | GI_Personnel;  // the low byte counts
  s.IdentDestinataire = b.Xi()->XiPersonnel()->GetIdent(LPers);
  // A target of this kind is not resolved. On reading the model keeps its number 12, and on
  // writing the ident is 0 even though the model still holds 12; neither case raises an error.
  s._GenreCible = GI_ResponsableEntreprise;
  s.IdentCible = 55;
  s.Texte = u"Mot de passe : secret";
  s.Cout = 0.07;
  TypeSMSEnvoyeCP m;
  m.NumeroCible = 12;
  IPtr<IErreur> e;
  // Converted in every mode.
  f->ConvertirLecture(&s, &m, e, 2);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.NumeroDestinataire, LPers);
  EXPECT_EQ(m.NumeroCible, 12u);
  // Compared exactly: a pass through a float would change 0.07 and fail here.
  EXPECT_EQ(m.Cout, 0.07);
  TypeNetSMSEnvoyeCP w;
  f->ConvertirEcriture(&m, &w, e, 0, 2);
  EXPECT_EQ(w.IdentCible, 0u);
  EXPECT_EQ(w.IdentDestinataire, s.IdentDestinataire);
  EXPECT_EQ(w.Texte, s.Texte);
}

TEST_F(FormesRencontres, OrigineDeModeleEnCardinal) {
  EXPECT_EQ(OrigineCreationSMSTypeEnCardinal(OCSMST_Pre_PersMotDePasse), 15);
  // A try block is used because the message is checked as well as the type of the exception;
  // ADD_FAILURE is reached only if nothing is thrown.
  try {
    OrigineCreationSMSTypeEnCardinal(static_cast<TypeOrigineCreationSMSType>(16));
    ADD_FAILURE();
  } catch (const ERangeError& x) {
    EXPECT_EQ(x.Message(), u"Valeur hors limites");
  }
  // The value 1 is not at fault here: int32_t is not an enumeration, so its type information is
  // refused with another exception than the one for a value out of range.
  EXPECT_THROW(EnumereEnCardinal(InfoType<int32_t>(), 1), EConvertError);
}

}  // namespace formes_rencontres
}  // namespace tessaron
