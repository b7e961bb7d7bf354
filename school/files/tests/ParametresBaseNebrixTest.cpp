// The parameters section of the school base's files through its container:
// every block written and read back in its order, the shifts that the
// canaries and tags catch, the renamed tags of the school-life product, the
// blocks that older files lack, a failure inside a block, the refusal of a
// later version, and a parameter change appended as a command and replayed
// at the next read. The blocks' fields are a layout of the tests' own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "database/LectureEcritureCommandesModifications.h"
#include "database/NetBase.h"
#include "essais/ConteneurEssai.h"
#include "essais/DossierEssai.h"
#include "essais/SectionsEssai.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/InfosCorvalis.h"
#include "school/base/ParametresBaseNebrix.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/files/NetFichierParametresNebrix.h"

namespace tessaron {
namespace test_parametres_base_nebrix {

using ::testing::HasSubstr;

// What the blocks of a base read, and how some of them misread.
struct TJournal {
  // Tags in the order the blocks were asked to read. A block is added before its first check, so
  // one that then fails is listed too.
  std::vector<UString> Lus;
  UString Decale;        // the tag of the block that misreads
  int32_t Decalage = 0;  // +1: one field too many; -1: one too few
  UString Leve;          // the tag of the block whose stream fails
};

// Fields: canary, a 32-bit value, canary.
class TBlocEssai : public TNetParametresBaseNebrix {
 public:
  TS_CLASSE(TBlocEssai, TNetParametresBaseNebrix)
  TBlocEssai(TNetBase* ABase, TBaseXiSco* ABaseXiSco, TParametresBase* AParametres, UString ANom,
             TJournal* AJournal)
      : TNetParametresBaseNebrix(ABase, ABaseXiSco, AParametres, std::move(ANom)),
        FJournal(AJournal) {}
  // The factory of TCote sets this to 100 plus the block's rank, so a value found after a read
  // tells which block of the file it came from.
  uint32_t Valeur = 0;

 protected:
  void EcrireChamps(IFormatter* f) override {
    EcrireCanary(f);
    f->EcrireCardinal(Valeur);
    EcrireCanary(f);
  }
  // The shift is made on the reading side only; the written file stays correct. With +1 the second
  // read takes the four bytes of the closing canary, and the check then meets the next tag. With
  // -1 the value stays in the stream and the check meets it instead: for GRL, at rank 1, that is
  // 101.
  void LireChamps(IFormatter* f) override {
    FJournal->Lus.push_back(GetNom());
    // Thrown before the first canary is looked at, so the failure comes from the stream and not
    // from a shift.
    if (GetNom() == FJournal->Leve) throw EReadError(u"Erreur de lecture du flux");
    VerifierCanary(f);
    const int32_t d = GetNom() == FJournal->Decale ? FJournal->Decalage : 0;
    if (d >= 0) f->LireCardinal(Valeur);
    if (d > 0) f->LireCardinal(Valeur);
    VerifierCanary(f);
  }

 private:
  TJournal* FJournal;
};

// The section layout of the tests, with commands written as objects under
// their short type names.
class TNetFormatterParametresEssai : public essai::TNetFormatterSections {
 public:
  TS_CLASSE(TNetFormatterParametresEssai, essai::TNetFormatterSections)
  using essai::TNetFormatterSections::TNetFormatterSections;
  // Appends a command after whatever the file already holds: the tag, a 32-bit size, then the
  // object. The size is known only once the object is written, so a zero holds its place and is
  // replaced afterwards.
  void EcrireCommande(TCommandeModification* ACommande, IPtr<IErreur>&) override {
    GetFlux()->Seek(0, soEnd);
    EcrireString(u"CMD");
    const int64_t LPosition = GetFlux()->GetPosition();
    EcrireLongInt(0);
    EcrireObjet(static_cast<IFSFichierCommandes*>(ACommande), Strategie());
    const int64_t LFin = GetFlux()->GetPosition();
    GetFlux()->SetPosition(LPosition);
    // The size counts the object alone, hence the 4 bytes of the size field taken off. With the
    // field at 100 and the end at 150, it is 46.
    EcrireLongInt(static_cast<int32_t>(LFin - LPosition - 4));
    // Back to the end, so that whatever is written next does not overwrite the object just stored.
    GetFlux()->SetPosition(LFin);
  }
  // Begins at the size, so the "CMD" tag must already have been consumed. Reading the size brings
  // the stream to the object.
  void LireCommande(IPtr<TCommandeModification>& ACommande, IPtr<IErreur>&) override {
    int32_t LTaille = 0;
    LireLongInt(LTaille);
    IPtr<IInterface> LObjet = LireInterface(Strategie());
    // A null object and an object of another type both give null here, and both end in the
    // exception below.
    auto* c = dynamic_cast<TCommandeModification*>(LObjet.get());
    if (!c) throw EExceptionLectureStream(Nouveau<TErreur>(u"LireCommande : Erreur chargement"));
    ACommande = IPtr<TCommandeModification>(c);
  }
  // A command type that has an alias is written under the meta info of that alias. LireMetaInfo
  // makes the opposite change, and the two must stay paired or a command written here could not be
  // found again by its type.
  int32_t EcrireMetaInfo(const IPtr<IMetaInfo>& AMetaInfo) override {
    if (auto a = Supports<IAvecAliasCommande>(AMetaInfo))
      return TNetFormatter::EcrireMetaInfo(a->GetMetaInfoAlias());
    return TNetFormatter::EcrireMetaInfo(AMetaInfo);
  }
  IPtr<IMetaInfo> LireMetaInfo() override {
    auto LMetaInfo = TNetFormatter::LireMetaInfo();
    if (auto a = Supports<IAliasCommande>(LMetaInfo)) return a->GetMetaInfoCommande();
    return LMetaInfo;
  }
  // One strategy shared by writing and reading. The static pointer keeps it alive, so the raw
  // pointer returned stays valid after the call.
  static TFSFichierCommandes* Strategie() {
    static auto LStrategie = Nouveau<TFSFichierCommandes>();
    return LStrategie.get();
  }
};

class TListeParametresEssai : public TListeNetFormatterClass {
 public:
  TS_CLASSE(TListeParametresEssai, TListeNetFormatterClass)
 protected:
  void DeclarerFormatters() override {
    // The same formatter class is the current one, used for writing, and the only one on offer for
    // recognising a file.
    FFormatterCourant = ClasseNetFormatter<TNetFormatterParametresEssai>();
    FFormatters = {ClasseNetFormatter<TNetFormatterParametresEssai>()};
  }
};

class TPersonnalisationParametresEssai : public TPersonnalisationNetBase {
 public:
  TS_CLASSE(TPersonnalisationParametresEssai, TPersonnalisationNetBase)
  TPersonnalisationParametresEssai() : TPersonnalisationNetBase(Nouveau<TListeParametresEssai>()) {}
  void CreerFichierNetBase(TNetBase* ABase, IPtr<IFichierNetBase>& AFichier) override {
    AFichier = Nouveau<TNetFichierParametresNebrix>(static_cast<INetBaseFichier*>(ABase));
  }
  void PublierBase(TNetBase*) override {}
  void DepublierBase(TNetBase*) override {}
};

// A stored school base of program version 24.0.5.0 whose "PARAMBASE" is
// made (again at each change of version) with the blocks of AFabrique.
class TNetBaseScoEssai : public TNetBase {
 public:
  TS_CLASSE(TNetBaseScoEssai, TNetBase)
  using TNetBase::GetVersionProgramme;
  using TNetBase::TNetBase;
  // Does nothing while Sco is null. Sco and Fabrique must therefore be set before the version,
  // whose change makes the parameters.
  void InstancierParametres() override {
    if (Sco) Donnee = InstancierParametresBaseNebrix(this, Sco, Fabrique);
  }
  void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = {24, 0, 5, 0}; }
  TBaseXiSco* Sco = nullptr;
  // The blocks of the table itself unless a test replaces it. TCote puts its own factory here,
  // while the round trip without fields keeps this one.
  TFabriqueBlocParametresNebrix Fabrique = CreerBlocParametresNebrix;
  // Replaced each time the parameters are made again; a pointer taken before a change of version
  // must not be kept.
  TNetDonneeParametresBaseSco* Donnee = nullptr;
};

// One side of a file: a school base, its stored base, what its blocks read.
struct TCote {
  TBaseScoEssai Sco;
  TJournal Journal;
  IPtr<TNetBaseScoEssai> Base;

  // ASansVersion24: no block of those read from version 24 on. AEtiquettes:
  // tags that replace those of the table (by rank).
  TCote(TypeProduitCorvalis AProduit, const TypeVersion& AVersion, bool ASansVersion24 = false,
        std::vector<std::pair<int32_t, UString>> AEtiquettes = {}) {
    Base = Nouveau<TNetBaseScoEssai>(1, &*Sco, 0, Nouveau<TPersonnalisationParametresEssai>(),
                                     nullptr);
    Base->Sco = &*Sco;
    // The factory outlives this constructor, since the base calls it again at later changes of
    // version. The two arguments are therefore copied, and the captured address of this means that
    // a TCote must stay where it was built.
    Base->Fabrique = [this, ASansVersion24, AEtiquettes](int32_t r, TNetBase* b,
                                                         TBaseXiSco* x) -> TNetParametresBase* {
      const TypeBlocParametresNebrix& LBloc = CBlocsParametresNebrix[r];
      // Null tells the caller that this rank has no block.
      if (ASansVersion24 && LBloc.DepuisVersion24) return nullptr;
      UString LEtiquette = LBloc.Etiquette;
      for (const auto& [n, t] : AEtiquettes)
        if (n == r) LEtiquette = t;
      auto* LNouveau = CreerNonCompte<TBlocEssai>(b, x, LBloc.Parametres(x), LEtiquette, &Journal);
      // Gives PROP, at rank 0, the value 100, PID, at rank 11, 111 and RENCONTRE, at rank 25, 125.
      LNouveau->Valeur = 100u + static_cast<uint32_t>(r);
      return LNouveau;
    };
    // From here on the blocks can be made, which is why Sco and Fabrique are filled in first.
    Base->SetProduit(AProduit);
    Base->SetVersion(AVersion, true);
  }
  // The base goes first, because its blocks hold pointers to Journal and were made with Sco.
  ~TCote() { Base = nullptr; }
  IFichierNetBase* Conteneur() const { return Base->GetFichierNetBase(); }
  // The cast holds because the factory of this side makes nothing but TBlocEssai. The tag must be
  // that of a block which exists.
  uint32_t Valeur(const UString& AEtiquette) const {
    return static_cast<TBlocEssai*>(Base->Donnee->GetBloc(AEtiquette))->Valeur;
  }
  // The reading side is made with the same values as the writing side. Without this reset, a read
  // that filled in nothing would still seem to succeed.
  void MettreAZero() {
    for (const auto& b : Base->Donnee->BlocsDansOrdre())
      static_cast<TBlocEssai*>(b.Bloc)->Valeur = 0;
  }
};

class ParametresBaseNebrix : public essai::DossierEssai {
 protected:
  using essai::DossierEssai::Lire;
  UString Fichier() const { return CheminU("base.kiv"); }
  // Leaves the container open, which the command test relies on to append to it. A failed ASSERT
  // here leaves this helper only, and the calling test goes on.
  void Ecrire(TCote& ACote) {
    IPtr<IErreur> e;
    ACote.Conteneur()->SetChemin(Fichier(), true, e);
    ACote.Conteneur()->Creer(GOF_LectureEcriture, e);
    ASSERT_FALSE(e) << essai::MessagesResultat(e);
    ACote.Conteneur()->Ecrire(nullptr, nullptr, e);
    ASSERT_FALSE(e) << essai::MessagesResultat(e);
  }
  // Reads the file; the message of the failure, empty on success.
  std::string Lire(TCote& ACote) {
    ACote.MettreAZero();
    IPtr<IErreur> e;
    ACote.Conteneur()->SetChemin(Fichier(), true, e);
    ACote.Conteneur()->Ouvrir(GOF_LectureSeule, false, e);
    if (e) return essai::MessagesResultat(e);
    try {
      // A failure can arrive in two ways, as an exception or through e. Both are turned into text,
      // so that a test compares a single string.
      ACote.Conteneur()->Lire(nullptr, nullptr, e);
    } catch (const EResultat& x) {
      // Closed on this path as well, so the file is not left open after a failed read.
      ACote.Conteneur()->Fermer();
      return VersUtf8(x.Message()) + "\n" + essai::MessagesResultat(x.GetResultat());
    }
    ACote.Conteneur()->Fermer();
    return essai::MessagesResultat(e);
  }
  static std::vector<UString> Etiquettes(bool AAvecVersion24) {
    std::vector<UString> r;
    for (const auto& b : CBlocsParametresNebrix)
      if (AAvecVersion24 || !b.DepuisVersion24) r.push_back(b.Etiquette);
    return r;
  }
};

TEST_F(ParametresBaseNebrix, ToutesLesEtiquettesEcritesEtRelues) {
  TCote w(PCV_KIV, {24, 0, 5, 0});
  Ecrire(w);
  // This overload comes from the test folder and gives the raw bytes, whereas Lire(r) goes through
  // the container. The length 27 below is given explicitly because the expected text contains zero
  // bytes, at which a plain literal would stop.
  const std::string LOctets = Lire("base.kiv");
  // A block: its tag, then its fields, no length.
  EXPECT_NE(LOctets.find(std::string(
                "\x04\0\0\0PROP\xAB\xCD\xEF\xFF\x64\0\0\0\xAB\xCD\xEF\xFF\x03\0\0\0GRL", 27)),
            std::string::npos);
  TCote r(PCV_KIV, {24, 0, 5, 0});
  EXPECT_EQ(Lire(r), "");
  EXPECT_EQ(r.Journal.Lus, Etiquettes(true));
  EXPECT_EQ(r.Valeur(u"PROP"), 100u);
  EXPECT_EQ(r.Valeur(u"RENCONTRE"), 125u);
  EXPECT_EQ(r.Base->Donnee->GetVersion(), (TypeVersion{16, 0, 0, 0}));
}

TEST_F(ParametresBaseNebrix, LesBlocsDeLaTableSansChampsFontUnAllerRetour) {
  TBaseScoEssai s1, s2;
  auto Base = [](TBaseScoEssai& s) {
    auto b =
        Nouveau<TNetBaseScoEssai>(1, &*s, 0, Nouveau<TPersonnalisationParametresEssai>(), nullptr);
    b->Sco = &*s;
    b->SetProduit(PCV_MALVERO);
    b->SetVersion({24, 0, 5, 0}, true);
    return b;
  };
  auto w = Base(s1);
  EXPECT_EQ(w->Donnee->GetVersion(), (TypeVersion{11, 0, 0, 0}));
  // The block works on the very object of the school base, not on a copy, so values read from the
  // file land there directly.
  EXPECT_EQ(w->Donnee->GetBloc(u"CTCT")->GetParametres(), s1->ParametresContact());
  EXPECT_NE(dynamic_cast<TNetParametresContact*>(w->Donnee->GetBloc(u"CTCT")), nullptr);
  EXPECT_NE(dynamic_cast<TNetParametresSauvegardeBase*>(w->Donnee->GetBloc(u"PRMSAUV")), nullptr);
  IPtr<IErreur> e;
  w->GetFichierNetBase()->SetChemin(Fichier(), true, e);
  w->GetFichierNetBase()->Creer(GOF_LectureEcriture, e);
  w->GetFichierNetBase()->Ecrire(nullptr, nullptr, e);
  ASSERT_FALSE(e);
  auto r = Base(s2);
  r->GetFichierNetBase()->SetChemin(Fichier(), true, e);
  r->GetFichierNetBase()->Ouvrir(GOF_LectureSeule, false, e);
  r->GetFichierNetBase()->Lire(nullptr, nullptr, e);
  EXPECT_FALSE(e);
  // Every tag once, in order.
  const std::string LOctets = Lire("base.kiv");
  size_t LPosition = 0;
  for (const auto& t : Etiquettes(true)) {
    const size_t p = LOctets.find(VersUtf8(t), LPosition);
    ASSERT_NE(p, std::string::npos) << VersUtf8(t);
    // The search resumes after the tag just found. A tag that begins like another, as PRMSAUV and
    // PRMSAUVMONO do, thus cannot be matched twice on the same bytes.
    LPosition = p + t.size();
  }
}

TEST_F(ParametresBaseNebrix, UnDecalageEstPrisParLeCanaryOuLEtiquetteSuivante) {
  struct Cas {
    const char* Nom;
    int32_t Decalage;
    TypeVersion VersionEcrite;
    const char* Message;
  };
  const Cas LCas[] = {
      {"one field too many", +1, {24, 0, 5, 0}, "Canary non vérifié (décalage ?)"},
      {"one field too few", -1, {24, 0, 5, 0}, "Canary non vérifié (décalage ?)"},
      {"blocks of version 24 missing",
       0,
       {23, 0, 0, 0},
       "Nom de paramètres de base incorrect (décalage ?)"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    {
      // Only the third case writes version 23 and leaves out the blocks of version 24. The reader,
      // set to 24, asks for them and finds the tag of another block in their place.
      TCote w(PCV_KIV, c.VersionEcrite, c.VersionEcrite.VersionMajeure() < 24);
      Ecrire(w);
    }
    TCote r(PCV_KIV, {24, 0, 5, 0});
    r.Journal.Decale = u"GRL";
    r.Journal.Decalage = c.Decalage;
    EXPECT_THAT(Lire(r), HasSubstr(c.Message));
  }
}

TEST_F(ParametresBaseNebrix, EtiquettesRenommeesEtCasse) {
  struct Cas {
    const char* Nom;
    TypeProduitCorvalis Produit;
    TypeVersion Version;
    int32_t Rang;
    const char16_t* Etiquette;
    bool Lu;
  };
  const Cas LCas[] = {
      {"PCF in lower case", PCV_KIV, {24, 0, 5, 0}, 4, u"pcf", true},
      {"TPS of a school-life file before 12", PCV_MALVERO, {11, 0, 0, 0}, 2, u"TPS", true},
      {"TPS of a timetable file", PCV_KIV, {11, 0, 0, 0}, 2, u"TPS", false},
      {"TPS of a school-life file of 12", PCV_MALVERO, {12, 0, 0, 0}, 2, u"TPS", false},
      {"tps is not the exact old tag", PCV_MALVERO, {11, 0, 0, 0}, 2, u"tps", false},
      {"IDN of a school-life file before 20", PCV_MALVERO, {19, 0, 0, 0}, 11, u"IDN", true},
      {"LIBH of a school-life file of 20", PCV_MALVERO, {20, 0, 0, 0}, 3, u"LIBH", false},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    {
      // Only the writer gets the replaced tag. The reader keeps those of the table, so it succeeds
      // just where the old name is accepted for its product and version.
      TCote w(c.Produit, c.Version, c.Version.VersionMajeure() < 24, {{c.Rang, c.Etiquette}});
      Ecrire(w);
    }
    TCote r(c.Produit, c.Version);
    const std::string LMessage = Lire(r);
    if (c.Lu) {
      EXPECT_EQ(LMessage, "");
      EXPECT_EQ(r.Journal.Lus, Etiquettes(c.Version.VersionMajeure() >= 24));
    } else {
      EXPECT_THAT(LMessage, HasSubstr("Nom de paramètres de base incorrect (décalage ?)"));
    }
  }
  EXPECT_EQ(EtiquetteParametresRenommee(u"CFG", PCV_MALVERO, {19, 9}), u"PCF");
  EXPECT_EQ(EtiquetteParametresRenommee(u"CFG", PCV_MALVERO, {20}),
            u"PCF");  // [20] is before [20, 0, 0, 0]
  EXPECT_EQ(EtiquetteParametresRenommee(u"CFG", PCV_MALVERO, {20, 0, 0, 0}), u"CFG");
}

TEST_F(ParametresBaseNebrix, FichierDeVersion23) {
  {
    TCote w(PCV_KIV, {23, 0, 0, 0}, true);
    Ecrire(w);
  }
  // This side does have the blocks of version 24. They must be skipped by the read, and so keep
  // the zero set by MettreAZero.
  TCote r(PCV_KIV, {23, 0, 0, 0});
  EXPECT_EQ(Lire(r), "");
  EXPECT_EQ(r.Journal.Lus, Etiquettes(false));
  const auto LPTA = std::find(r.Journal.Lus.begin(), r.Journal.Lus.end(), u"PTA");
  ASSERT_NE(LPTA, r.Journal.Lus.end());
  EXPECT_EQ(*(LPTA + 1), u"PID");
  for (const char16_t* t :
       {u"PRMARCHV", u"PRMARCHVMONO", u"PRMSAUV", u"PRMSAUVMONO", u"DEP", u"RENCONTRE"})
    EXPECT_EQ(r.Valeur(t), 0u) << VersUtf8(t);
  EXPECT_EQ(r.Valeur(u"PID"), 111u);
}

TEST_F(ParametresBaseNebrix, EchecDuFluxDansUnBloc) {
  {
    TCote w(PCV_KIV, {24, 0, 5, 0});
    Ecrire(w);
  }
  TCote r(PCV_KIV, {24, 0, 5, 0});
  r.Journal.Leve = u"CALC";
  EXPECT_THAT(
      Lire(r),
      HasSubstr("Erreur lors de la lecture des paramètres de la base: Erreur de lecture du flux"));
}

TEST_F(ParametresBaseNebrix, VersionUlterieureRefusee) {
  {
    TCote w(PCV_KIV, {24, 0, 5, 0});
    Ecrire(w);
  }
  const std::string LAvant = Lire("base.kiv");
  // The later version is that of the reading base; the file is the one written at 24.0.5.0.
  TCote r(PCV_KIV, {24, 1, 0, 0});
  IPtr<IErreur> e;
  r.Conteneur()->SetChemin(Fichier(), true, e);
  // Opened for writing too, so that the comparison of bytes at the end shows that the refusal
  // changed nothing although it could have.
  r.Conteneur()->Ouvrir(GOF_LectureEcriture, false, e);
  ASSERT_FALSE(e);
  try {
    r.Conteneur()->Lire(nullptr, nullptr, e);
    ADD_FAILURE() << "read";
  } catch (const EExceptionAbandonLectureVersionUlterieure& x) {
    EXPECT_EQ(x.VersionLue(), (TypeVersion{24, 1, 0, 0}));
    EXPECT_EQ(x.URLSiteWeb(), InfosCorvalis().SiteWEB);
    EXPECT_FALSE(x.URLSiteWeb().empty());
  }
  r.Conteneur()->Fermer();
  // The refusal comes before any block is asked to read.
  EXPECT_TRUE(r.Journal.Lus.empty());
  EXPECT_EQ(Lire("base.kiv"), LAvant);
  // A later build of the same version is read.
  TCote s(PCV_KIV, {24, 0, 5, 9});
  EXPECT_EQ(Lire(s), "");
}

TEST_F(ParametresBaseNebrix, CommandeMPRejoueeALaLectureSuivante) {
  {
    TCote w(PCV_KIV, {24, 0, 5, 0});
    Ecrire(w);
    auto c = Nouveau<TCommandeModificationParametreBase>(
        w.Base->Donnee, u"CTCT", _TParametresContact::NoIndicatifTelephonique,
        TypeTableauParametres{CreerParametreString(u"+99", u"AIndicatifTelephonique")});
    TypeCommandeSerialisee s;
    w.Base->GetLectureEcritureCommandes()->SerialiserCommande(c.get(), s);
    IPtr<IErreur> e;
    // Uses the container that Ecrire left open. The serialised command goes after the section of
    // parameters, which is not written again.
    w.Conteneur()->EcrireCommandes({s}, e);
    ASSERT_FALSE(e);
    w.Conteneur()->Fermer();
  }
  TCote r(PCV_KIV, {24, 0, 5, 0});
  // Makes sure that the school base does not start with the expected value, so the last check can
  // only pass through the replayed command.
  ASSERT_NE(r.Sco->ParametresContact()->GetIndicatifTelephonique(), u"+99");
  EXPECT_EQ(Lire(r), "");
  EXPECT_EQ(r.Sco->ParametresContact()->GetIndicatifTelephonique(), u"+99");
}

}  // namespace test_parametres_base_nebrix
}  // namespace tessaron
