// A layout of base files of the tests' own, with the sections of the file
// container (header and "PARAM" section, "DATA" sections, "CMD" sections,
// every section size reserved then filled in), a stored datum holding
// numbered texts, a command carrying a number, and a stored base that only
// keeps what the container asks of it. Used by the container's tests and
// its benchmark.
#pragma once

#include <cstring>
#include <utility>
#include <vector>

#include "database/FichierNetBase.h"
#include "database/InfosNetBase.h"
#include "database/ListeNetFormatterClass.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"

namespace tessaron::essai {

// Writes and reads base files as a header followed by tagged, sized sections, and supplies the
// objects that such a round trip needs. The formatter takes the version and number from the base,
// calls back into the container for the parameters and to find data by name, and leaves each datum
// to write its own articles. A command is stored as its target's name plus one number, so reading
// it back needs a datum of that name in the container. Data sections come before command sections:
// once commands begin, a "DATA" tag is refused. Commands are cast to the command class here
// without a check, so no other command class may be mixed in.
class TCommandeEssai : public TCommandeModification {
 public:
  TS_CLASSE(TCommandeEssai, TCommandeModification)
  TCommandeEssai(TCustomNetDonnee* ACible, int32_t AValeur)
      : TCommandeModification(ACible, TypeActionsCommandeSerialisee{ACS_EcritureDansFichier}),
        FValeur(AValeur) {}
  int32_t FValeur;
};

// Articles (number, text); records the commands applied to it.
class TNetDonneeEssai : public TCustomNetDonnee {
 public:
  TS_CLASSE(TNetDonneeEssai, TCustomNetDonnee)
  explicit TNetDonneeEssai(UString ANom) : TCustomNetDonnee(nullptr, nullptr, 0, std::move(ANom)) {}

  void EcrireEntete(IFormatter* AFormatter, IPtr<IErreur>&) override {
    AFormatter->EcrireLongInt(static_cast<int32_t>(FArticles.size()));
  }
  void EcrireDonnees(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    // The error is only reported: the loop below still writes the articles, so the stream holds a
    // full datum beside the error.
    if (FErreurEcriture) AErreur = Nouveau<TErreur>(u"article illisible");
    for (const auto& [n, t] : FArticles) {
      // Raised inside the loop, before the first article is written; a datum without articles
      // therefore never raises it.
      if (FExceptionEcriture) throw EConvertError(u"conversion impossible");
      AFormatter->EcrireLongInt(n);
      AFormatter->EcrireString(t);
    }
  }
  void LireEntete(IFormatter* AFormatter, IPtr<IErreur>&) override {
    // Kept in a field because LireDonnee takes its number of articles from it; the header must be
    // read first.
    AFormatter->LireLongInt(FNombreLu);
  }
  void LireDonnee(IFormatter* AFormatter, IPtr<IErreur>&) override {
    // Reading replaces the articles instead of adding to them. A count of zero or less leaves the
    // datum empty.
    FArticles.clear();
    for (int32_t i = 0; i < FNombreLu; ++i) {
      int32_t n = 0;
      UString t;
      AFormatter->LireLongInt(n);
      AFormatter->LireString(t);
      FArticles.emplace_back(n, std::move(t));
    }
  }
  // The table class derives from the name: a datum named "Clients" gives "TXiClients".
  // EcrireNetDonnee stores it after the name, and LireNetDonnee reads it only to move past it.
  void GetNomClasseTable(UString& ANom) override { ANom = u"TXi" + GetNom(); }
  void ExecuterCommande(TCommandeModification* ACommande, IPtr<IResultat>& AResultat) override {
    FCommandes.push_back(static_cast<TCommandeEssai*>(ACommande)->FValeur);
    // The result is an error on every call, although the value has just been recorded: a test can
    // check both that the command arrived and how its refusal is handled.
    AResultat = Nouveau<TErreur>(u"commande refusée");
  }
  void DebuterEnvoiPartiel() override { ++FDebuts; }
  void TerminerEnvoiPartiel() override { ++FFins; }

  std::vector<std::pair<int32_t, UString>> FArticles;
  std::vector<int32_t> FCommandes;
  int32_t FNombreLu = 0;
  // Counted apart, so that a test can see a partial sending that was begun and not ended.
  int32_t FDebuts = 0, FFins = 0;
  bool FErreurEcriture = false;     // an error returned by the write
  bool FExceptionEcriture = false;  // an exception in the middle of the write
};

// A datum held by its test.
using TDonneeEssai = IPtr<TNetDonneeEssai>;
inline TDonneeEssai NouvelleDonnee(const UString& ANom) {
  return Nouveau<TNetDonneeEssai>(ANom);
}

// The container of the tests: the parameters section holds one text.
class TFichierNetBaseEssai : public TFichierNetBase {
 public:
  TS_CLASSE(TFichierNetBaseEssai, TFichierNetBase)
  using TFichierNetBase::TFichierNetBase;
  // Runs inside the section the formatter opens, which measures what is written here.
  // LireParametresBase must consume exactly those bytes or the header is refused, so the two
  // change together.
  void EcrireParametresBase(TNetFormatter* AFormatter, IPtr<IErreur>&) override {
    AFormatter->EcrireString(FParametre);
  }
  void LireParametresBase(TNetFormatter* AFormatter, IPtr<IErreur>&) override {
    AFormatter->LireString(FParametre);
  }
  UString FParametre;
};

class TNetFormatterSections : public TNetFormatter {
 public:
  TS_CLASSE(TNetFormatterSections, TNetFormatter)
  using TNetFormatter::TNetFormatter;
  static constexpr uint16_t KSignature = 0x5EC7;
  static bool AccepteSignature(uint16_t ASignature, const UString&, IFormatter*) {
    return ASignature == KSignature;
  }
  static TypeProduitCorvalis GetProduit() { return PCV_CSTEST; }
  static int32_t NumeroFormat() { return 7; }

  // Peeks at the version wherever the stream stands: the position is put back on success and on
  // failure alike. Returns 1 when the version was read and -1 when reading it raised; the product
  // is set in both cases, without reading the file.
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitCorvalis& AProduit) override {
    AProduit = GetProduit();
    const int64_t LPosition = GetFlux()->GetPosition();
    int32_t r = 1;
    try {
      // The version follows the signature (2 bytes) and the file version, header form and product
      // (1 byte each): 2 + 3 = 5. A field added before it in EcrireEnteteFichier moves this
      // offset.
      GetFlux()->SetPosition(5);
      AVersion.Deserialiser(this);
    } catch (const Exception&) {
      r = -1;
    }
    GetFlux()->SetPosition(LPosition);
    return r;
  }

  void EcrireEnteteFichier(IPtr<IErreur>& AErreur) override {
    EcrireWord(KSignature);
    EcrireByte(1);  // file version
    EcrireByte(0);  // header form
    EcrireByte(GetProduit());
    INetBaseFichier* LBase = Conteneur()->GetNetBase();
    LBase->GetVersion().Serialiser(this);
    // Zeroed first, because only bytes 0 to 3 (count of data) and 8 to 11 (base number) are
    // filled; the others go to the file as zeros.
    uint8_t LEntete[48] = {};
    const auto LNombre = static_cast<int32_t>(Conteneur()->GetNetDonnees().size());
    const uint32_t LNumero = LBase->GetNumeroBase();
    std::memcpy(LEntete, &LNombre, 4);
    std::memcpy(LEntete + 8, &LNumero, 4);
    EcrireBuffer(LEntete, 48);
    EcrireString(u"PARAM");
    Section([&] { Conteneur()->EcrireParametresBase(this, AErreur); });
  }
  void EcrireNetDonnee(TCustomNetDonnee* ADonnee, IPtr<IErreur>& AErreur) override {
    EcrireString(u"DATA");
    EcrireString(ADonnee->GetNom());
    UString LClasse;
    ADonnee->GetNomClasseTable(LClasse);
    EcrireString(LClasse);
    Section([&] {
      // Caught inside the section, this failure becomes AErreur and the call returns normally. Any
      // other exception leaves through Section, which still fills the size in before passing it
      // on.
      try {
        ADonnee->Serialiser(this, nullptr);
      } catch (const EExceptionSerializationNetDonnee& e) {
        AErreur = As<IErreur>(e.GetResultat());
      }
    });
  }
  void EcrireCommande(TCommandeModification* ACommande, IPtr<IErreur>&) override {
    EcrireString(u"CMD");
    Section([&] {
      EcrireString(ACommande->GetCible()->GetNom());
      EcrireLongInt(static_cast<TCommandeEssai*>(ACommande)->FValeur);
    });
  }

  void LireEnteteFichier(IPtr<IErreur>& AErreur) override {
    uint16_t LSignature = 0;
    uint8_t LVersion = 0, LForme = 0, LProduit = 0;
    LireWord(LSignature);
    if (LSignature != KSignature) Echec(u"Erreur lecture Entete Signature inconnue");
    LireByte(LVersion);
    LireByte(LForme);
    LireByte(LProduit);
    FVersionLue.Deserialiser(this);
    uint8_t LEntete[48];
    LireBuffer(LEntete, 48);
    // Must mirror the offset used by EcrireEnteteFichier. The base number at offset 8 is not taken
    // back.
    std::memcpy(&FNombreAnnonce, LEntete, 4);
    UString LEtiquette;
    LireString(LEtiquette);
    if (LEtiquette != u"PARAM") Echec(u"Erreur lecture Entete signature parametres incorrectes");
    int32_t LTaille = 0;
    LireLongInt(LTaille);
    // Checked before the content is read, so that a damaged size is refused before the parameters
    // are touched.
    if (LTaille < 0 || LTaille > GetFlux()->Restant())
      Echec(u"Erreur lecture Entete taille lue et écrites");
    const int64_t LDebut = GetFlux()->GetPosition();
    Conteneur()->LireParametresBase(this, AErreur);
    // The content must use its announced size exactly: with 12 announced, reading 11 or 13 bytes
    // raises, since the next tag would be looked for in the wrong place.
    if (GetFlux()->GetPosition() - LDebut != LTaille)
      Echec(u"Erreur lecture Entete taille lue et écrites");
  }
  int32_t NombreDonneesAnnoncees() override { return FNombreAnnonce; }
  bool DebutDonnees() override { return Etiquette(u"DATA"); }
  void LireNetDonnee(TCustomNetDonnee*& ADonnee, IPtr<IErreur>& AErreur) override {
    UString LNom, LClasse;
    int32_t LTaille = 0;
    LireString(LNom);
    LireString(LClasse);
    LireLongInt(LTaille);
    const int64_t LDebut = GetFlux()->GetPosition();
    if (LTaille < 0 || LTaille > GetFlux()->Restant())
      throw EReadError(u"Erreur de lecture du flux");
    TCustomNetDonnee* d = Conteneur()->ChercherNetDonnee(LNom);
    if (!d) {
      // The stored size lets an unknown datum be stepped over: content starting at 200 with size
      // 30 resumes at 230, on the next tag. ADonnee stays untouched and the error is returned, not
      // raised, so reading can go on.
      GetFlux()->SetPosition(LDebut + LTaille);
      AErreur = Nouveau<TErreur>(Format(
          u"La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)",
          {LNom}));
      return;
    }
    d->Deserialiser(this, nullptr);
    if (GetFlux()->GetPosition() - LDebut != LTaille)
      Echec(Format(u"Différence de taille écrite et lue de la netdonnee %s", {LNom}));
    ADonnee = d;
  }
  bool DebutCommandes() override { return Etiquette(u"CMD"); }
  void LireCommande(IPtr<TCommandeModification>& ACommande, IPtr<IErreur>& AErreur) override {
    int32_t LTaille = 0, LValeur = 0;
    UString LNom;
    LireLongInt(LTaille);
    if (LTaille < 0 || LTaille > GetFlux()->Restant())
      throw EReadError(u"Erreur de lecture du flux");
    LireString(LNom);
    LireLongInt(LValeur);
    TCustomNetDonnee* d = Conteneur()->ChercherNetDonnee(LNom);
    // The name and the value are already consumed here, so a command whose target is unknown
    // leaves the stream after its content. ACommande is left as it was.
    if (!d) {
      AErreur = Nouveau<TErreur>(Format(u"LireCommande %s : Erreur chargement", {LNom}));
      return;
    }
    ACommande = Nouveau<TCommandeEssai>(d, LValeur);
  }

  TypeVersion FVersionLue;
  // Stays -1 until a header is read, which tells "nothing read" from a file announcing 0 data.
  int32_t FNombreAnnonce = -1;  // the count of data in the header read

 private:
  // The cast gives null for any other kind of file object, and the methods above use the result
  // directly: this formatter must be attached to a TFichierNetBase.
  TFichierNetBase* Conteneur() const { return dynamic_cast<TFichierNetBase*>(GetFichierNetBase()); }
  [[noreturn]] static void Echec(const UString& AMessage) {
    throw EExceptionLectureFichier(Nouveau<TErreur>(AMessage));
  }
  // Reserves the 32-bit size, writes the content, then fills the size in,
  // also when the content failed.
  template <class F>
  void Section(F AContenu) {
    TStream* f = GetFlux();
    const int64_t LPosition = f->GetPosition();
    EcrireLongInt(0);
    auto LRemplir = [&] {
      const int64_t LFin = f->GetPosition();
      f->SetPosition(LPosition);
      // The size leaves out its own 4 bytes: reserved at 100 with content ending at 116, it is 116
      // - 100 - 4 = 12.
      EcrireLongInt(static_cast<int32_t>(LFin - LPosition - 4));
      // Back to the end of the content; otherwise the next section would overwrite this one.
      f->SetPosition(LFin);
    };
    try {
      AContenu();
    } catch (...) {
      LRemplir();
      throw;
    }
    LRemplir();
  }
  // At the end of the file: false. Else the next string must be a section
  // tag: AEtiquette is consumed (true); "CMD", where the commands begin,
  // stays for them (false); anything else, or a tag that cannot be read,
  // raises.
  bool Etiquette(const UString& AEtiquette) {
    TStream* f = GetFlux();
    if (f->Restant() == 0) return false;
    const int64_t LPosition = f->GetPosition();
    UString LLue;
    try {
      LireString(LLue);
    } catch (const Exception&) {
      Echec(u"Erreur lecture étiquette de section");
    }
    // Compared before the "CMD" case below, so that DebutCommandes consumes its tag while
    // DebutDonnees, meeting the same tag, rewinds and leaves it.
    if (LLue == AEtiquette) return true;
    if (LLue != u"CMD") Echec(u"Etiquette de section inconnue");
    f->SetPosition(LPosition);
    return false;
  }
};

class TListeSectionsEssai : public TListeNetFormatterClass {
 public:
  TS_CLASSE(TListeSectionsEssai, TListeNetFormatterClass)
 protected:
  void DeclarerFormatters() override {
    // The current class is the one used to write; the list below holds those tried for reading.
    FFormatterCourant = ClasseNetFormatter<TNetFormatterSections>();
    FFormatters = {ClasseNetFormatter<TNetFormatterSections>()};
  }
};

// Reads the layout but names no class to write.
class TListeSansEcritureEssai : public TListeNetFormatterClass {
 public:
  TS_CLASSE(TListeSansEcritureEssai, TListeNetFormatterClass)
 protected:
  void DeclarerFormatters() override {
    FFormatters = {ClasseNetFormatter<TNetFormatterSections>()};
  }
};

class TNetBaseEssai : public TObjetInterfacable, public virtual INetBaseFichier {
 public:
  TS_CLASSE(TNetBaseEssai, TObjetInterfacable)
  TS_INTERFACES(IInfosNetBase, INetBaseFichier)
  explicit TNetBaseEssai(IPtr<IListeNetFormatterClass> AListe)
      : TObjetInterfacable(true),
        FContexte(Nouveau<TContexteSerialisation>()),
        FListe(std::move(AListe)) {}

  uint8_t GetProduitSecondaire() override { return 0; }
  TypeVersion GetVersionFichier() override { return FVersionFichier; }
  TypeVersion GetVersion() override { return FVersion; }
  TypeVersion GetVersionProgramme() override { return FVersionProgramme; }
  uint32_t GetEtats() override { return FEtats; }
  uint32_t GetNumeroBase() override { return 42; }
  // True only while the stream is being read and its base has not been marked complete; adding the
  // second state ends it.
  bool EstLectureFluxPartielle() override {
    return AEtat(EtatsNetBase::LectureFlux) && !AEtat(EtatsNetBase::FluxBaseComplete);
  }
  bool GetDrapeauLibre() override { return false; }
  bool GetNouvelleBaseCommeExemple() override { return false; }
  void SetDrapeauLibre(bool) override {}
  void SetNouvelleBaseCommeExemple(bool) override {}

  void AjouterEtat(int32_t AEtat) override {
    // States are bit numbers, not masks: state 3 sets 1 << 3 = 8, and AEtat(3) shifts it back down
    // to test it. They must lie between 0 and 31.
    FEtats |= 1u << AEtat;
    // Counts the calls, which the bit cannot show: adding the state twice leaves FEtats the same
    // but gives 2 here.
    if (AEtat == EtatsNetBase::CommandesLues) ++FAjoutsCommandesLues;
  }
  bool AEtat(int32_t AEtat) override { return (FEtats >> AEtat) & 1u; }
  void SetProduit(TypeProduitCorvalis AProduit) override { FProduit = AProduit; }
  IPtr<IContexteSerialisation> GetContexteSerialisation() override { return FContexte; }
  IPtr<IListeNetFormatterClass> GetListeNetFormatterClass() override { return FListe; }
  TypeModeOuvertureFichier GetModeOuverture() override { return FMode; }
  void SetFormateurLecture(TNetFormatter* AFormatter) override {
    FFormateurLecture = AFormatter;
    // Null detaches the formatter and is not counted, so the counter tells how many times one was
    // set, even after it has gone.
    if (AFormatter) ++FReferencesLecture;
  }

  uint32_t FEtats = 0;
  // This version is the one EcrireEnteteFichier stores; the file's and the program's are separate
  // fields, so a test can make them differ.
  TypeVersion FVersion{2, 1, 0, 5};
  TypeVersion FVersionFichier{2, 1, 0, 5};
  TypeVersion FVersionProgramme{2, 1, 0, 9};
  TypeProduitCorvalis FProduit = PCV_KIV;
  TypeModeOuvertureFichier FMode = GOF_LectureEcritureExclusive;
  // A plain pointer that owns nothing: it is valid only as long as the formatter's holder keeps
  // it.
  TNetFormatter* FFormateurLecture = nullptr;
  int32_t FReferencesLecture = 0;
  int32_t FAjoutsCommandesLues = 0;
  IPtr<IContexteSerialisation> FContexte;
  IPtr<IListeNetFormatterClass> FListe;
};

}  // namespace tessaron::essai
