#include "database/NetXi.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "database/BaseXi.h"
#include "database/DictionnaireConvertisseurs.h"
#include "database/FichierNetBase.h"
#include "database/IdentsTemporaires.h"
#include "database/NetFormatter.h"
#include "database/NetResultat.h"
#include "database/Ressources.h"
#include "foundation/noyau/CalculParallele.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/systeme/Chiffrement.h"

namespace tessaron {

// A record of a table's type, built and freed with its description.
class TEnregistrementTemporaire {
 public:
  explicit TEnregistrementTemporaire(const TDescriptionEnregistrement& ADescription)
      : FDescription(ADescription),
        FMemoire(::operator new(ADescription.TailleEnregistrement,
                                std::align_val_t(ADescription.AlignementEnregistrement))) {
    FDescription.ConstruireEnregistrement(FMemoire);
  }
  ~TEnregistrementTemporaire() {
    FDescription.DetruireEnregistrement(FMemoire);
    ::operator delete(FMemoire, std::align_val_t(FDescription.AlignementEnregistrement));
  }
  TEnregistrementTemporaire(const TEnregistrementTemporaire&) = delete;
  TEnregistrementTemporaire& operator=(const TEnregistrementTemporaire&) = delete;
  void* get() const { return FMemoire; }
  // Back to the value of a newly built record, by assignment from AVierge
  // (one such record): the blocks of its strings are kept for reuse.
  void Effacer(const TEnregistrementTemporaire& AVierge) {
    FDescription.Copier(AVierge.FMemoire, FMemoire);
  }

 private:
  const TDescriptionEnregistrement& FDescription;
  void* FMemoire;
};

namespace {

uint32_t IdentDe(const TXiClientServeur_* ATable, const void* AEnregistrement) {
  uint32_t r;
  std::memcpy(&r, static_cast<const char*>(AEnregistrement) + ATable->ChampIdent()->Offset(), 4);
  return r;
}
void SetIdent(const TXiClientServeur_* ATable, void* AEnregistrement, uint32_t AIdent) {
  std::memcpy(static_cast<char*>(AEnregistrement) + ATable->ChampIdent()->Offset(), &AIdent, 4);
}

IPtr<IResultat> ResultatErreur(const UString& AMessage) {
  return Nouveau<TErreur>(AMessage);
}

// The articles written, in the order they are written (by Ident, else by
// creation), taken from the index at once; those of a temporary Ident (a
// running computation's) are no data and are left out.
std::vector<uint32_t> NumerosEcrits(TXiClientServeur_& ATable) {
  TIndexComparaison_* LIdents = ATable.IndexIdent();
  if (!LIdents) return ATable.IndexCreation()->ListeNumeros();  // no Ident, none temporary
  std::vector<uint32_t> r = LIdents->ListeNumeros();
  const auto Temporaire = [&](uint32_t n) { return EstIdentTemporaire(ATable.GetIdent(n)); };
  // In the unsigned order of the Idents, the temporary ones come last.
  const TComparateurChamps* c = LIdents->Comparateur();
  if (c && c->Comparateurs().size() == 1 &&
      c->Comparateurs()[0].FComparateur == &TBaseComparer::ComparerCardinal &&
      !c->Comparateurs()[0].FInverse) {
    while (!r.empty() && Temporaire(r.back())) r.pop_back();
    return r;
  }
  std::erase_if(r, Temporaire);
  return r;
}

// The bytes of ATexte as a binary formatter writes it in AEncodage, its
// 32-bit length included.
int64_t OctetsTexteStocke(const UString& ATexte, TypeEncodage AEncodage) {
  if (AEncodage == ENC_UTF16LE) return 4 + 2 * int64_t(ATexte.size());
  if (AEncodage != ENC_UTF8) return 4 + int64_t(ATexte.size());
  int64_t n = 4;
  for (const char16_t c : ATexte)
    n += c < 0x80 ? 1 : (c < 0x800 || (c >= 0xD800 && c < 0xE000)) ? 2 : 3;
  return n;
}

// About the stored bytes of the value of type AType at AAdresse: strings by
// their text, nested records by their fields, any other value by its size in
// the original layout.
int64_t OctetsValeurStockee(const void* AAdresse, const TInfoType* AType, TypeEncodage AEncodage) {
  if (AType->Genre == tkUString)
    return OctetsTexteStocke(*static_cast<const UString*>(AAdresse), AEncodage);
  if (AType->Genre != tkRecord) return AType->Taille32;
  int64_t n = 0;
  for (const auto& c : AType->Champs)
    n += OctetsValeurStockee(static_cast<const char*>(AAdresse) + c.OffsetCpp, c.Type, AEncodage);
  return n;
}

// Runs a write conversion; true when it failed, AErreur then saying why.
template <class F>
bool ConversionEcriteEchouee(F&& AConvertir, IPtr<IErreur>& AErreur) {
  try {
    AConvertir();
  } catch (const EExceptionSerialisationArticle& x) {
    AErreur = Nouveau<TErreur>(x.GetResultat() ? x.GetResultat()->GetMessage() : x.Message());
    return true;
  } catch (const Exception& x) {
    AErreur = Nouveau<TErreur>(u"Exception = " + x.Message());
    return true;
  }
  return false;
}

}  // namespace

void TActionPostLectureArticle::DoExecuter(uint32_t ANumero, IPtr<IErreur>& AErreur) {
  if (!FActif) return;
  try {
    Executer(ANumero, AErreur);
  } catch (const Exception& e) {
    AErreur = Nouveau<TErreur>(Charger(RS_ExceptionActionPostLecture) + e.Message());
  }
}

TNetXi::TNetXi(TObjetInterfacable* AOwner, int32_t ALongueurVersion, const uint8_t* AVersion,
               IPtr<ISessionDeTravail> ASession, UString ANom, TXiClientServeur_* ATable,
               TBaseXi* ABase)
    : TCustomNetTable(AOwner, AVersion, ALongueurVersion, std::move(ANom)),
      FTable(ATable),
      FBase(ABase),
      FSession(std::move(ASession)) {}

void TNetXi::AfterConstruction() {
  TCustomNetTable::AfterConstruction();
  if (FTable && !EtatPresent(CEtatSansPersistance)) {
    FTable->SetPersistance(this);
    FEstPersistance = true;
  }
}

TNetXi::~TNetXi() {
  if (FEstPersistance && FTable && FTable->GetPersistance() == static_cast<IPersistanceXi*>(this))
    FTable->SetPersistance(nullptr);
}

UString TNetXi::NomClasseTable() const {
  return ClassName();
}

void TNetXi::GetMessageArticleInexistant(UString& AMessage) {
  AMessage = Format(RS_ArticleInexistantNetXi, {GetNom(), NomClasseTable()});
}

void TNetXi::DebuterSession() {
  if (FSession) FSession->DebuterSession();
}

// --- Header and data.

void TNetXi::LireEntete(IFormatter* AFormatter, IPtr<IErreur>&) {
  uint8_t o[8];
  if (AFormatter->LireOctets(o, 8) != 8)
    throw EExceptionLectureStream(ResultatErreur(Format(RS_ErreurLectureEntete, {GetNom()})));
  const uint32_t LDernier = o[0] | o[1] << 8 | o[2] << 16 | uint32_t(o[3]) << 24;
  FNombreArticles = o[4] | o[5] << 8 | o[6] << 16 | uint32_t(o[7]) << 24;
  // Articles already in the table were made during this read by another
  // table's initial articles (a class makes its period rows): their Idents
  // stay taken whatever the section's header says.
  if (FTable) FTable->SetDernierIdent(std::max(LDernier, FTable->DernierIdent()));
}

void TNetXi::EcrireEntete(IFormatter* AFormatter, IPtr<IErreur>&) {
  const uint32_t LDernier = FTable ? FTable->DernierIdent() : 0;
  const uint32_t v[2] = {LDernier, FNombreArticles};
  uint8_t o[8];
  for (int i = 0; i < 8; ++i) o[i] = static_cast<uint8_t>(v[i / 4] >> (8 * (i % 4)));
  if (AFormatter->EcrireOctets(o, 8) != 8)
    throw EExceptionEcritureFichier(ResultatErreur(Format(RS_ErreurEcritureEntete, {GetNom()})));
}

void TNetXi::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  if (GetEnvoiPartiel()) {
    // Only the Idents whose article still exists are written: the count in
    // the header must be the number of entries that follow.
    for (auto it = FIdentsAEnvoyer.begin(); it != FIdentsAEnvoyer.end();) {
      if (!FTable || EstIdentTemporaire(*it) || FTable->GetNumeroParIdent(*it) == 0)
        it = FIdentsAEnvoyer.erase(it);
      else
        ++it;
    }
    FNombreArticles = static_cast<uint32_t>(FIdentsAEnvoyer.size());
  } else {
    FNumerosEcrits = FTable ? NumerosEcrits(*FTable) : std::vector<uint32_t>();
    FNombreArticles = static_cast<uint32_t>(FNumerosEcrits.size());
  }
  struct TOubli {
    std::vector<uint32_t>& v;
    ~TOubli() { std::vector<uint32_t>().swap(v); }
  } LOubli{FNumerosEcrits};
  TCustomNetTable::Serialiser(AFormatter, AFormat);
}

int64_t TNetXi::EstimerTailleStockee(TypeEncodage AEncodage) {
  constexpr int64_t KEntete = 8;
  if (!FTable) return KEntete;
  const int64_t LEntrees =
      GetEnvoiPartiel() ? int64_t(FIdentsAEnvoyer.size()) : int64_t(GetNombreArticles());
  if (LEntrees == 0) return KEntete;
  constexpr int KEchantillon = 16;
  const TInfoType* LType = FTable->Description().TypeInfo;
  TParcoursIndex p;
  p.InitDebut(FTable->IndexIdent() ? static_cast<TIndexXi*>(FTable->IndexIdent())
                                   : static_cast<TIndexXi*>(FTable->IndexCreation()));
  int64_t LOctets = 0;
  int LLus = 0;
  while (LLus < KEchantillon && p.Suivant()) {
    if (const void* r = FTable->Enregistrement(p.NumeroCourant)) {
      LOctets += OctetsValeurStockee(r, LType, AEncodage);
      ++LLus;
    }
  }
  const int64_t LParArticle = 4 + (LLus > 0 ? LOctets / LLus : int64_t(LType->Taille32));
  return KEntete + LEntrees * LParArticle;
}

void TNetXi::LireDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  if (!AFormatter) return;
  TFormateurDesEnregistrements LFormateur(*this, AFormatter);
  // The indexes' checks are put off only where the articles can be read
  // again from the same place, into a table that was empty, and where
  // nothing but the table follows each creation. The conversions then run
  // twice when a key is found twice: they fill their record only. An
  // encrypted record is deciphered alone, with nothing carried from the one
  // before: it reads again as it read.
  auto* LFlux = dynamic_cast<TMemoryStream*>(AFormatter->GetFlux());
  const bool LDifferer =
      LFlux && FTable && FTable->NbArticles() == 0 && FActionsPostLecture.empty();
  const int64_t LDebut = LFlux ? LFlux->GetPosition() : 0;
  const IPtr<IErreur> LErreurAvant = AErreur;
  const uint32_t LDernierIdentAvant = FTable ? FTable->DernierIdent() : 0;
  const auto Recommencer = [&] {
    FTable->Vider();
    FTable->SetDernierIdent(LDernierIdentAvant);
    AErreur = LErreurAvant;
    LFlux->Seek(LDebut, soBeginning);
  };
  bool LRelire;
  try {
    LRelire = LireArticles(AFormatter, AErreur, LDifferer);
  } catch (...) {
    // A failure that ends the read after two articles of one key were
    // created unchecked: read again with the checks, which refuse the later
    // one before the same failure, so that no two articles share a key.
    if (!LDifferer || !FTable->RefusDifferes()) throw;
    LRelire = true;
  }
  if (!LRelire) return;
  // Two articles of one key: read again, each checked as it is created, so
  // that the later one is refused with its message, as it always was.
  Recommencer();
  LireArticles(AFormatter, AErreur, false);
}

bool TNetXi::LireArticles(IFormatter* AFormatter, IPtr<IErreur>& AErreur, bool ADifferer) {
  TCollecteurErreurs LErreurs(AErreur,
                              [this] { return Format(RS_LireDonneeErreurChargement, {GetNom()}); });
  // Unwritten articles are reported once for the table, with their count
  // and the first entry numbers: a table of markers alone costs no more.
  constexpr uint32_t KPremiersNonEcrits = 10;
  uint32_t LNonEcrits = 0;
  UString LPremiers;
  // One memory record for the whole table, set back before each article to
  // the value of a new record.
  std::unique_ptr<TEnregistrementTemporaire> LMemoire, LVierge;
  if (FTable && FNombreArticles > 0) {
    LMemoire = std::make_unique<TEnregistrementTemporaire>(FTable->Description());
    LVierge = std::make_unique<TEnregistrementTemporaire>(FTable->Description());
  }
  // The indexes of the table take the articles in once, at the end. The
  // count announced by the file sizes the table at once, but never beyond
  // the articles that the rest of the stream can hold: a damaged count
  // reserves no more than the data. Without a stream, it only sizes the
  // first blocks.
  uint32_t LPrevision = std::min<uint32_t>(FNombreArticles, 16384);
  if (TStream* LFlux = AFormatter->GetFlux()) {
    const int64_t LPlace =
        LFlux->Restant() / (4 + std::max<int64_t>(TailleMinimaleEnregistrement(), 1));
    LPrevision = static_cast<uint32_t>(std::clamp<int64_t>(LPlace, 0, FNombreArticles));
  }
  TCustomXi::TChargement LChargement(
      FTable, static_cast<int32_t>(std::min<uint32_t>(LPrevision, INT32_MAX)));
  bool LDemander = ADifferer;
  bool LDifferes = false;
  const auto NonEcrit = [&](uint32_t i) {
    if (++LNonEcrits > KPremiersNonEcrits) return;
    if (!LPremiers.empty()) LPremiers += u", ";
    LPremiers += DepuisUtf8(std::to_string(i + 1));
  };
  // Once the checks may wait and ApresCreationLecture is the default (which
  // does nothing), a form whose conversion reads nothing of the table
  // (ConversionLectureIsolee) sends the records converted cleanly by runs,
  // which it creates at once where every hook takes them so (each index
  // then takes the run in one call), else one by one as before. A run is
  // created before anything else is reported or raised, so that the
  // articles, their numbers and the messages come in the file's order.
  const bool LSeries = ADifferer && LMemoire && ConversionLectureIsolee();
  constexpr size_t KSerie = 512;
  std::vector<std::unique_ptr<TEnregistrementTemporaire>> LMemoiresSerie;
  std::vector<void*> LSerie;
  uint32_t LIdentMaxSerie = 0;
  const auto CreerSerie = [&] {
    if (LSerie.empty()) return;
    const uint32_t LPremier = FTable->DoCreerEnBlocDeplace(LSerie);
    if (LPremier != 0) {
      if (LIdentMaxSerie > FTable->DernierIdent()) FTable->SetDernierIdent(LIdentMaxSerie);
    } else {
      for (void* m : LSerie) {
        LErreurs.Etape([&](IPtr<IErreur>& e) {
          const uint32_t LIdent = IdentDe(FTable, m);
          if (LIdent > FTable->DernierIdent()) FTable->SetDernierIdent(LIdent);
          if (FTable->DoCreer(m) != 0) return;
          TCollecteurErreurs LRefus(
              e, [this] { return Format(RS_LireArticleErreurConvertion, {GetNom()}); });
          const UString LHook =
              FTable->HookRefusant() ? FTable->HookRefusant()->ToString() : UString();
          LRefus.AjouterMessage(Format(RS_LireArticleErreurCreation, {GetNom(), LHook}));
        });
      }
    }
    LSerie.clear();
    LIdentMaxSerie = 0;
  };
  for (uint32_t i = 0; i < FNombreArticles; ++i) {
    if (LDemander && ApresCreationLectureNeutre()) {
      LDifferes = FTable->DiffererControlesChargement();
      LDemander = false;
    }
    if (LSeries && !LDemander) {
      try {
        if (!LireStockeAvecCanari(AFormatter)) {
          NonEcrit(i);
          continue;
        }
        if (LMemoiresSerie.size() == LSerie.size())
          LMemoiresSerie.push_back(
              std::make_unique<TEnregistrementTemporaire>(FTable->Description()));
        TEnregistrementTemporaire& m = *LMemoiresSerie[LSerie.size()];
        if (ConvertirPourSerie(m, *LVierge)) {
          LIdentMaxSerie = std::max(LIdentMaxSerie, IdentDe(FTable, m.get()));
          LSerie.push_back(m.get());
          if (LSerie.size() == KSerie) CreerSerie();
          continue;
        }
        // Converted again, as one by one, after the run: the conversions
        // fill their record only.
        CreerSerie();
      } catch (...) {
        CreerSerie();
        throw;
      }
      LErreurs.Etape([&](IPtr<IErreur>& e) { CreerArticleLu(LMemoire.get(), LVierge.get(), e); });
      continue;
    }
    LErreurs.Etape([&](IPtr<IErreur>& e) {
      if (LireArticleAvecCanari(AFormatter, LMemoire.get(), LVierge.get(), e)) NonEcrit(i);
    });
  }
  CreerSerie();
  LChargement.Terminer();
  if (LDifferes && FTable->RefusDifferes()) return true;
  if (LNonEcrits == 1) {
    LErreurs.AjouterMessage(Format(RS_ArticleNonEcrit, {GetNom()}));
  } else if (LNonEcrits > 1) {
    if (LNonEcrits > KPremiersNonEcrits) LPremiers += u"...";
    LErreurs.AjouterMessage(Format(RS_ArticlesNonEcrits, {GetNom(), LNonEcrits, LPremiers}));
  }
  return false;
}

bool TNetXi::LireArticleAvecCanari(IFormatter* AFormatter, TEnregistrementTemporaire* AMemoire,
                                   const TEnregistrementTemporaire* AVierge,
                                   IPtr<IErreur>& AErreur) {
  if (!LireStockeAvecCanari(AFormatter)) return true;
  CreerArticleLu(AMemoire, AVierge, AErreur);
  return false;
}

bool TNetXi::LireStockeAvecCanari(IFormatter* AFormatter) {
  uint32_t LMarqueur = 0;
  if (TBinaryFormatter* b = FormateurBinaireCourant(AFormatter)) {
    // The same four little-endian bytes, without dispatch.
    if (b->LireLongWord(LMarqueur) != 4) LMarqueur = 0;
  } else if (uint8_t o[4]; AFormatter->LireOctets(o, 4) == 4) {
    LMarqueur = o[0] | o[1] << 8 | o[2] << 16 | uint32_t(o[3]) << 24;
  }
  if (LMarqueur == CMarqueurArticleNonEcrit) return false;
  if (LMarqueur != CMarqueurArticle)
    throw EExceptionLectureStream(ResultatErreur(Format(RS_CanaryNonVerifie, {GetNom()})));
  LireArticle(AFormatter, Buffer());
  return true;
}

bool TNetXi::ConvertirPourSerie(TEnregistrementTemporaire& AMemoire,
                                const TEnregistrementTemporaire& AVierge) {
  AMemoire.Effacer(AVierge);
  FTable->InitialiserArticle(AMemoire.get());
  IPtr<IErreur> e;
  try {
    ConvertirLecture(Buffer(), AMemoire.get(), e, 0);
  } catch (...) {
    return false;
  }
  if (e) return false;
  const uint32_t LIdent = IdentDe(FTable, AMemoire.get());
  return LIdent != 0 && !EstIdentTemporaire(LIdent);
}

void TNetXi::CreerArticleLu(TEnregistrementTemporaire* AMemoire,
                            const TEnregistrementTemporaire* AVierge, IPtr<IErreur>& AErreur) {
  TCollecteurErreurs LErreurs(
      AErreur, [this] { return Format(RS_LireArticleErreurConvertion, {GetNom()}); });
  try {
    if (FTable) {
      // The state of a newly built record, whatever the former article left.
      AMemoire->Effacer(*AVierge);
      FTable->InitialiserArticle(AMemoire->get());
    }
    for (auto& a : FActionsPostLecture) a->Init();
    bool LAbandonne = false;
    LErreurs.Etape([&](IPtr<IErreur>& e) {
      ConvertirLecture(Buffer(), AMemoire ? AMemoire->get() : nullptr, e, 0);
      // An article that its conversion gives up is skipped, silently.
      LAbandonne = e && Supports<IAbandonLectureArticle>(e);
      if (LAbandonne) e = nullptr;
    });
    if (LAbandonne || !FTable) return;
    const uint32_t LIdent = IdentDe(FTable, AMemoire->get());
    if (LIdent == 0) {
      LErreurs.AjouterMessage(Format(RS_LireArticleIdentZero, {GetNom()}));
      return;
    }
    // Such an Ident reads as temporary and would be left out of the next
    // write: the file is damaged, and refused where it is.
    if (EstIdentTemporaire(LIdent))
      throw EExceptionLectureStream(
          ResultatErreur(Format(RS_LireArticleIdentTemporaire, {GetNom(), int64_t(LIdent)})));
    if (LIdent > FTable->DernierIdent()) FTable->SetDernierIdent(LIdent);
    const uint32_t LNumero = FTable->DoCreer(AMemoire->get());
    if (LNumero == 0) {
      const UString LHook = FTable->HookRefusant() ? FTable->HookRefusant()->ToString() : UString();
      LErreurs.AjouterMessage(Format(RS_LireArticleErreurCreation, {GetNom(), LHook}));
      return;
    }
    LErreurs.Etape(
        [&](IPtr<IErreur>& e) { ApresCreationLecture(Buffer(), LNumero, e, AMemoire->get()); });
    for (auto& a : FActionsPostLecture)
      LErreurs.Etape([&](IPtr<IErreur>& e) { a->DoExecuter(LNumero, e); });
  } catch (const EExceptionDeserialisationArticle& x) {
    LErreurs.AjouterMessage(x.GetResultat() ? x.GetResultat()->GetMessage() : x.Message());
  }
}

void TNetXi::EcrireDonnees(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  if (!AFormatter || !FTable) return;
  TCollecteurErreurs LErreurs(AErreur,
                              [this] { return Format(RS_ErreurEcritureDonneesTable, {GetNom()}); });
  uint32_t LEcrits = 0;
  bool LDepuisArticle = false;
  auto Ecrire = [&](uint32_t ANumero) {
    LErreurs.Etape([&](IPtr<IErreur>& e) {
      if (EcrireArticleAvecCanari(AFormatter, ANumero, e, LDepuisArticle)) ++LEcrits;
    });
  };
  // No temporary Ident ever reaches a file: such articles are skipped here
  // and left out of the header's count.
  if (GetEnvoiPartiel()) {
    TFormateurDesEnregistrements LFormateur(*this, AFormatter, int64_t(FIdentsAEnvoyer.size()));
    LDepuisArticle = PreparerEcritureCouranteDepuisArticle(AFormatter);
    for (uint32_t LIdent : FIdentsAEnvoyer) {
      const uint32_t n = EstIdentTemporaire(LIdent) ? 0 : FTable->GetNumeroParIdent(LIdent);
      if (n != 0) Ecrire(n);
    }
  } else {
    // Listed by Serialiser; listed here when the data are written alone.
    std::vector<uint32_t> LListe;
    const std::vector<uint32_t>& LNumeros =
        FNumerosEcrits.empty() ? (LListe = NumerosEcrits(*FTable)) : FNumerosEcrits;
    TFormateurDesEnregistrements LFormateur(*this, AFormatter, int64_t(LNumeros.size()));
    if (!EcrireParTranches(AFormatter, LNumeros, LErreurs, LEcrits)) {
      LDepuisArticle = PreparerEcritureCouranteDepuisArticle(AFormatter);
      for (uint32_t n : LNumeros) Ecrire(n);
    }
  }
  if (LEcrits != FNombreArticles)
    throw EExceptionEcritureFichier(
        ResultatErreur(Format(RS_ErreurEcritureDonneesTable, {GetNom()})));
}

bool TNetXi::ConvertirArticleEcrit(const void* AMemoire, void* ABuffer, uint32_t ANumero,
                                   IPtr<IErreur>& AErreur) {
  return ConversionEcriteEchouee([&] { ConvertirEcriture(AMemoire, ABuffer, AErreur, ANumero, 1); },
                                 AErreur);
}

bool TNetXi::ConvertirArticleEcrit(const void* AMemoire, TTrancheEcriture& ATranche,
                                   uint32_t ANumero, IPtr<IErreur>& AErreur) {
  if (!ATranche.DepuisArticle())
    return ConvertirArticleEcrit(AMemoire, ATranche.Buffer(), ANumero, AErreur);
  return ConversionEcriteEchouee(
      [&] { ATranche.ConvertirDepuisArticle(AMemoire, ANumero, AErreur); }, AErreur);
}

bool TNetXi::EcrireArticleAvecCanari(TTrancheEcriture& ATranche, uint32_t ANumero,
                                     IPtr<IErreur>& AErreur) {
  const void* LMemoire = FTable->Enregistrement(ANumero);
  if (!LMemoire) {
    AErreur = Nouveau<TErreur>(Charger(RS_EcritureArticleInexistant));
    return false;
  }
  const bool LEchec = ConvertirArticleEcrit(LMemoire, ATranche, ANumero, AErreur);
  ATranche.Formateur()->EcrireLongWord(LEchec ? CMarqueurArticleNonEcrit : CMarqueurArticle);
  if (LEchec) return true;
  if (ATranche.DepuisArticle())
    ATranche.EcrireDepuisArticle(LMemoire);
  else
    ATranche.EcrireEnregistrement(ATranche.Buffer());
  return true;
}

// A write by slices (EcrireParTranches), step by step: the slices written
// on several threads, each into bytes of its own, placed in the image in
// their order as they are done (sent to the base file when its image goes
// there), then assembled.
class TNetXi::TEcritureTranches {
 public:
  static constexpr size_t KArticlesParTranche = 4096;

  TEcritureTranches(TNetXi& ANetXi, IFormatter* AFormatter, TMemoryStream& AImage,
                    const std::vector<uint32_t>& ANumeros)
      : FSuite(AFormatter),
        FNetXi(ANetXi),
        FImage(AImage),
        FNumeros(ANumeros),
        FTranches((ANumeros.size() + KArticlesParTranche - 1) / KArticlesParTranche),
        FResultats(FTranches),
        FCopiees(FTranches, 0),
        FPlaces(FTranches + 1, 0),
        FEncodage(AFormatter->GetEncodage()) {
    FNetXi.PreparerEcritureDepuisArticle();
    ReprendreOctets();
    FDepart = FImage.GetPosition();
    FTailleAvant = FImage.Octets().size();
  }

  // The slices written on the threads, the image grown meanwhile; the image
  // as it was when one raises.
  void EcrireToutes() {
    std::atomic<size_t> LSuivante{0};
    try {
      PourTaches(std::min(NombreProcesseursUtilisables(), FTranches), [&](size_t ATache) {
        if (ATache == 0) AgrandirImage();
        for (size_t k; (k = LSuivante.fetch_add(1, std::memory_order_relaxed)) < FTranches;)
          EcrireTranche(k);
      });
    } catch (...) {
      RemettreTaille(FTailleAvant);
      throw;
    }
  }

  // The slices' errors reported in order and their bytes after one another
  // in the image; a slice's failure raised again, the image as it was.
  void Assembler(TCollecteurErreurs& AErreurs, uint32_t& AEcrits) {
    size_t LTotal = 0;
    for (const auto& r : FResultats) {
      for (const IPtr<IErreur>& e : r->Erreurs) AErreurs.Cumuler(e);
      if (r->Echec) {
        RemettreTaille(FTailleAvant);
        std::rethrow_exception(r->Echec);
      }
      AEcrits += r->Ecrits;
      LTotal += r->Octets->size();
    }
    if (LTotal > size_t(INT32_MAX)) {
      RemettreTaille(FTailleAvant);
      throw EExceptionEcritureFichier(
          ResultatErreur(Format(RS_ErreurEcritureDonneesTable, {FNetXi.GetNom()})));
    }
    if (LTotal > 0)
      PlacerReste(LTotal);
    else
      RemettreTaille(FTailleAvant);
    FSuite.Placee = true;
  }

  // The slices' memory kept for the next write, up to as much as the image
  // keeps; the sending may still read them.
  void GarderOctets() {
    constexpr size_t KGardeMax = size_t(64) << 20;
    size_t LGardee = 0;
    for (const auto& r : FResultats)
      if ((LGardee += r->Octets->capacity()) <= KGardeMax)
        FNetXi.FOctetsTranches.push_back(r->Octets);
  }

 private:
  // What a slice gave: its bytes, the entries' errors in their order, then
  // the failure that stopped it.
  struct TResultat {
    std::shared_ptr<std::vector<uint8_t>> Octets;
    std::vector<IPtr<IErreur>> Erreurs;
    uint32_t Ecrits = 0;
    std::exception_ptr Echec;
  };
  // The sending of the slices to the base file whose image this is, closed
  // last (placed once the slices are in the image).
  struct TSuite {
    explicit TSuite(IFormatter* AFormatter) {
      if (auto* n = dynamic_cast<TNetFormatter*>(AFormatter))
        if (auto* f = dynamic_cast<TFichierNetBase*>(n->GetFichierNetBase());
            f && f->GetFormatterEcriture() == n && f->OuvrirSuiteImage())
          Fichier = f;
    }
    TSuite(const TSuite&) = delete;
    TSuite& operator=(const TSuite&) = delete;
    ~TSuite() {
      if (Fichier) Fichier->FermerSuiteImage(Placee);
    }
    TFichierNetBase* Fichier = nullptr;
    bool Placee = false;
  };

  // The memory of a former write's slices that nothing holds any more.
  void ReprendreOctets() {
    for (std::shared_ptr<std::vector<uint8_t>>& o : FNetXi.FOctetsTranches)
      if (o.use_count() == 1) FGardes.push_back(std::move(*o));
    FNetXi.FOctetsTranches.clear();
  }

  // The image grown by about the slices' total, within the room it has,
  // while the other threads write the first slices: growing it writes every
  // byte, and the slices' bytes are copied there after (as they are done
  // once it has grown; those left, at the end). Records taken across the
  // whole list (the first Idents may have shorter texts), an eighth more:
  // what is grown beyond is cut.
  void AgrandirImage() {
    if (FDepart < 0 || size_t(FDepart) > FTailleAvant) return;
    constexpr size_t KEchantillon = 64;
    const TInfoType* LType = FNetXi.FTable->Description().TypeInfo;
    int64_t LOctets = 0;
    int64_t LLus = 0;
    for (size_t i = 0; i < KEchantillon; ++i)
      if (const void* r = FNetXi.FTable->Enregistrement(
              FNumeros[i * (FNumeros.size() - 1) / (KEchantillon - 1)])) {
        LOctets += OctetsValeurStockee(r, LType, FEncodage);
        ++LLus;
      }
    const size_t LParArticle = size_t(4 + (LLus > 0 ? LOctets / LLus : int64_t(LType->Taille32)));
    const size_t LVoulue = size_t(FDepart) + FNumeros.size() * LParArticle / 8 * 9;
    const size_t LPossible = std::min(LVoulue, FImage.Octets().capacity());
    if (LPossible > FTailleAvant) FImage.Octets().resize(LPossible);
    FTailleAgrandie.store(FImage.Octets().size(), std::memory_order_release);
  }

  // Slice k into bytes of its own (over a former slice's memory when one
  // is left), then placed.
  void EcrireTranche(size_t k) {
    const size_t LDebut = k * KArticlesParTranche;
    const size_t LFin = std::min(FNumeros.size(), LDebut + KArticlesParTranche);
    auto r = std::make_unique<TResultat>();
    try {
      std::vector<uint8_t> LOctets;
      {
        const std::lock_guard LVerrou(FGarde);
        if (!FGardes.empty()) {
          LOctets = std::move(FGardes.back());
          FGardes.pop_back();
        }
      }
      TTrancheEcriture LTranche(FNetXi, FEncodage, int64_t(LFin - LDebut), std::move(LOctets));
      for (size_t i = LDebut; i < LFin; ++i) {
        IPtr<IErreur> e;
        r->Ecrits += FNetXi.EcrireArticleAvecCanari(LTranche, FNumeros[i], e);
        if (e) r->Erreurs.push_back(std::move(e));
      }
      r->Octets = std::make_shared<std::vector<uint8_t>>(LTranche.Rendre());
    } catch (...) {
      r->Echec = std::current_exception();
    }
    for (size_t i : Placer(k, std::move(r)))
      if (!FResultats[i]->Octets->empty())
        std::memcpy(FImage.Memory() + FDepart + FPlaces[i], FResultats[i]->Octets->data(),
                    FResultats[i]->Octets->size());
  }

  // Slice k's result kept; the slices done in order from the first (up to
  // the first missing or failed) get their places and go to the file; those
  // placed within the grown image, past what it held, are returned to be
  // copied there at once.
  std::vector<size_t> Placer(size_t k, std::unique_ptr<TResultat> AResultat) {
    std::vector<size_t> LACopier;
    const std::lock_guard LVerrou(FGarde);
    FResultats[k] = std::move(AResultat);
    for (; FFaites < FTranches && FResultats[FFaites] && !FResultats[FFaites]->Echec; ++FFaites) {
      FPlaces[FFaites + 1] = FPlaces[FFaites] + FResultats[FFaites]->Octets->size();
      if (FSuite.Fichier) FSuite.Fichier->AjouterSuiteImage(FResultats[FFaites]->Octets);
    }
    const size_t LTaille = FTailleAgrandie.load(std::memory_order_acquire);
    for (; FVues < FFaites && size_t(FDepart) + FPlaces[FVues + 1] <= LTaille; ++FVues)
      if (size_t(FDepart) + FPlaces[FVues] >= FTailleAvant) {
        FCopiees[FVues] = 1;
        LACopier.push_back(FVues);
      }
    return LACopier;
  }

  // The image grown as it was (the slices copied stay) to ALTotal bytes
  // after its position, the position moved past them, what was grown ahead
  // beyond cut; the slices not copied yet copied on the threads. The file
  // has them from the sending, if any: they are then kept from the watch
  // of changes. Bytes the image held are only written over here.
  void PlacerReste(size_t ATotal) {
    if (FImage.Octets().size() < size_t(FDepart) + ATotal)
      FImage.Octets().resize(size_t(FDepart) + ATotal);
    if (FSuite.Fichier)
      FImage.Seek(FDepart + int64_t(ATotal), soBeginning);
    else
      FImage.Reserver(int64_t(ATotal));
    uint8_t* LPlace = FImage.Memory() + FDepart;
    RemettreTaille(std::max(size_t(FDepart) + ATotal, FTailleAvant));
    std::vector<size_t> LReste;
    for (size_t k = 0; k < FTranches; ++k)
      if (!FCopiees[k] && !FResultats[k]->Octets->empty()) LReste.push_back(k);
    PourTranches(LReste.size(), 1, [&](size_t ADebut, size_t AFin) {
      for (size_t i = ADebut; i < AFin; ++i) {
        const std::vector<uint8_t>& o = *FResultats[LReste[i]]->Octets;
        std::memcpy(LPlace + FPlaces[LReste[i]], o.data(), o.size());
      }
    });
  }

  void RemettreTaille(size_t ATaille) {
    if (FImage.Octets().size() > ATaille) FImage.Octets().resize(ATaille);
  }

  TSuite FSuite;  // first: closed last
  TNetXi& FNetXi;
  TMemoryStream& FImage;
  const std::vector<uint32_t>& FNumeros;
  const size_t FTranches;
  std::mutex FGarde;  // over the results, the places and the memory taken again
  std::vector<std::unique_ptr<TResultat>> FResultats;
  size_t FFaites = 0;  // slices done in order from the first, their places known
  size_t FVues = 0;    // those looked at for a copy in the grown image
  std::vector<char> FCopiees;
  std::vector<size_t> FPlaces;  // from the image's position
  std::vector<std::vector<uint8_t>> FGardes;
  // The image's size once grown ahead: a slice within it, past what the
  // image held, is copied as soon as its place is known.
  std::atomic<size_t> FTailleAgrandie{0};
  const TypeEncodage FEncodage;
  int64_t FDepart = 0;
  size_t FTailleAvant = 0;
};

bool TNetXi::EcrireParTranches(IFormatter* AFormatter, const std::vector<uint32_t>& ANumeros,
                               TCollecteurErreurs& AErreurs, uint32_t& AEcrits) {
  // Below two slices' worth the threads cost more than they save.
  if (ANumeros.size() < 2 * TEcritureTranches::KArticlesParTranche ||
      NombreProcesseursUtilisables() < 2 ||
      !EcriturePossibleParTranches(AFormatter, ANumeros.size()))
    return false;
  auto* LImage = dynamic_cast<TMemoryStream*>(AFormatter->GetFlux());
  if (!LImage) return false;
  TEcritureTranches LEcriture(*this, AFormatter, *LImage, ANumeros);
  LEcriture.EcrireToutes();
  LEcriture.Assembler(AErreurs, AEcrits);
  LEcriture.GarderOctets();
  return true;
}

bool TNetXi::EcrireArticleAvecCanari(IFormatter* AFormatter, uint32_t ANumero,
                                     IPtr<IErreur>& AErreur, bool ADepuisArticle) {
  const void* LMemoire = FTable->Enregistrement(ANumero);
  if (!LMemoire) {
    AErreur = Nouveau<TErreur>(Charger(RS_EcritureArticleInexistant));
    return false;
  }
  const bool LEchec =
      ADepuisArticle
          ? ConversionEcriteEchouee(
                [&] { ConvertirEcritureDepuisArticle(LMemoire, AErreur, ANumero); }, AErreur)
          : ConvertirArticleEcrit(LMemoire, Buffer(), ANumero, AErreur);
  const uint32_t LMarqueur = LEchec ? CMarqueurArticleNonEcrit : CMarqueurArticle;
  const uint8_t o[4] = {uint8_t(LMarqueur), uint8_t(LMarqueur >> 8), uint8_t(LMarqueur >> 16),
                        uint8_t(LMarqueur >> 24)};
  TBinaryFormatter* LBinaire = FormateurBinaireCourant(AFormatter);
  if ((LBinaire ? LBinaire->EcrireLongWord(LMarqueur) : AFormatter->EcrireOctets(o, 4)) != 4)
    throw EExceptionEcritureFichier(
        ResultatErreur(Format(RS_ErreurEcritureDonneesTable, {GetNom()})));
  if (LEchec) return true;
  if (ADepuisArticle)
    EcrireEnregistrementDepuisArticle(LMemoire);
  else
    EcrireArticle(AFormatter, Buffer());
  return true;
}

void TNetXi::ConvertirPostTable(IPtr<IErreur>& AErreur) {
  if (!FTable) return;
  if (!EtatPresent(CEtatSansArticlesInitiaux)) {
    const bool LDrapeau = EtatPresent(CEtatLectureFlux) && !EtatPresent(CEtatFluxBaseComplete) &&
                          !EtatPresent(CEtatArticlesInitiauxSansNotification);
    if (FCompleterArticlesInitiaux)
      FCompleterArticlesInitiaux(LDrapeau);
    else if (FBase)
      FBase->TraiterArticlesInitiaux(&FTable->Classe(), LDrapeau);
  }
  TCollecteurErreurs LErreurs(
      AErreur, [this] { return Format(RS_ErreurConvertisseursPostTable, {GetNom()}); });
  LErreurs.Etape([&](IPtr<IErreur>& e) {
    if (FConvertisseursPostTable)
      FConvertisseursPostTable(e);
    else if (FConvertisseurs)
      FConvertisseurs->TraiterPostTable(FTable->Classe(), e);
  });
}

void TNetXi::GetNomClasseTable(UString& ANom) {
  ANom = FTable ? UString(FTable->ClassName()) : UString();
}

// --- Persistence delegate.

uint32_t TNetXi::CreerArticle(void* AEnregistrement) {
  // Every Ident is taken (a file's header may say so): the next would wrap to 0.
  if (FTable->DernierIdent() == UINT32_MAX) throw EExceptionCreationImpossible(FTable);
  const uint32_t LIdent = FTable->DernierIdent() + 1;
  // Past 2^31 an Ident reads as temporary and would never be written.
  if (EstIdentTemporaire(LIdent)) throw EExceptionCreationImpossible(FTable);
  SetIdent(FTable, AEnregistrement, LIdent);
  AvantModificationTable(0, 0, AEnregistrement);
  const uint32_t LNumero = FTable->DoCreer(AEnregistrement);
  if (LNumero == 0) {
    auto r = Nouveau<TResultatBaseCreationImpossible>();
    r->SetTable(this);
    if (FTable->DernierResultat() == CResultatCreationRefusee && FTable->HookRefusant())
      r->SetInfosIndex(FTable->HookRefusant()->ClassName());
    r->CreerException()->Relancer();
  }
  FTable->SetDernierIdent(LIdent);
  EnregistrerModification(0, LNumero);
  DebuterSession();
  ApresModificationTable(0, LNumero);
  FTable->LireArticle(LNumero, AEnregistrement);
  return LNumero;
}

bool TNetXi::ModifierArticle(uint32_t ANumero, void* AEnregistrement) {
  AvantModificationTable(1, ANumero, AEnregistrement);
  if (!FTable->DoModifier(ANumero, AEnregistrement)) {
    auto r = Nouveau<TResultatBaseModificationImpossible>();
    r->SetTable(this);
    if (FTable->DernierResultat() == CResultatModificationRefusee && FTable->HookRefusant())
      r->SetInfosIndex(FTable->HookRefusant()->ClassName());
    r->CreerException()->Relancer();
  }
  EnregistrerModification(1, ANumero);
  DebuterSession();
  ApresModificationTable(1, ANumero);
  FTable->LireArticle(ANumero, AEnregistrement);
  return true;
}

bool TNetXi::SupprimerArticle(uint32_t ANumero) {
  std::exception_ptr LException;
  try {
    TEnregistrementTemporaire LCopie(FTable->Description());
    FTable->LireArticle(ANumero, LCopie.get());
    AvantModificationTable(2, ANumero, LCopie.get());
  } catch (...) {
    LException = std::current_exception();
  }
  if (FTable->ArticleExiste(ANumero)) EnregistrerModification(2, ANumero);
  if (!FTable->DoSupprimer(ANumero)) {
    auto r = Nouveau<TResultatBaseSuppressionImpossible>();
    r->SetTable(this);
    r->CreerException()->Relancer();
  }
  DebuterSession();
  ApresModificationTable(2, ANumero);
  if (LException) std::rethrow_exception(LException);
  return true;
}

// --- Services.

void TNetXi::AjouterActionPostLecture(std::unique_ptr<TActionPostLectureArticle> AAction) {
  FActionsPostLecture.push_back(std::move(AAction));
}

void TNetXi::ErreurConversionLecture(IPtr<IErreur>& AErreur, const UString& AMessage) {
  AjouterErreur(AMessage, AErreur,
                Format(RS_ErreurConversionLecture, {GetNom(), NomClasseTable()}));
}

void TNetXi::ErreurConversionEcriture(IPtr<IErreur>& AErreur, const UString& AMessage) {
  AjouterErreur(AMessage, AErreur, Format(RS_ErreurConversionEcriture, {GetNom()}));
}

void TNetXi::LireArticleDepuis(IFormatter* AFormatter, void* AMemoire) {
  LireArticle(AFormatter, Buffer());
  IPtr<IErreur> e;
  ConvertirLecture(Buffer(), AMemoire, e, 0);
  if (e) e->CreerException()->Relancer();
}

void TNetXi::EcrireArticleVers(IFormatter* AFormatter, const void* AMemoire) {
  IPtr<IErreur> e;
  ConvertirEcriture(AMemoire, Buffer(), e, 0, 1);
  if (e) e->CreerException()->Relancer();
  EcrireArticle(AFormatter, Buffer());
}

void TNetXi::ConvertirArticle(uint32_t ANumero, uint32_t& AIdent, void* ABuffer) {
  AIdent = 0;
  const void* LMemoire = FTable ? FTable->Enregistrement(ANumero) : nullptr;
  if (!LMemoire) return;
  IPtr<IErreur> e;
  ConvertirEcriture(LMemoire, ABuffer, e, ANumero, 1);
  AIdent = IdentDe(FTable, LMemoire);
}

void TNetXi::AppliquerModification(const void* AStocke, int32_t AAction, IPtr<IErreur>& AErreur,
                                   uint32_t AIdent) {
  if (!FTable) return;
  uint32_t LNumero = 0;
  if (AAction == 1 || AAction == 2) {
    LNumero = FTable->GetNumeroParIdent(AIdent);
    if (LNumero == 0) return;
  }
  const bool LLecture = EtatPresent(CEtatLectureEnCours);
  if (!LLecture) {
    try {
      AvantApplication(AAction, LNumero);
    } catch (const Exception&) {
    }
  }
  TEnregistrementTemporaire LScratch(FTable->Description());
  if (AAction == 0)
    FTable->InitialiserArticle(LScratch.get());
  else
    FTable->LireArticle(LNumero, LScratch.get());
  if (AAction != 2) ConvertirLecture(AStocke, LScratch.get(), AErreur, AAction);
  if (!LLecture) {
    try {
      AvantModificationTable(AAction, LNumero, LScratch.get());
    } catch (const Exception&) {
    }
  }
  auto MonterIdent = [&] {
    const uint32_t i = IdentDe(FTable, LScratch.get());
    if (i > FTable->DernierIdent()) FTable->SetDernierIdent(i);
  };
  IPtr<IErreur> e;
  if (AAction == 1) {
    MonterIdent();
    if (FTable->DoModifier(LNumero, LScratch.get())) {
      if (LLecture)
        ApresCreationLecture(AStocke, LNumero, e, LScratch.get());
      else
        ApresModificationTable(1, LNumero);
    } else {
      AErreur = Nouveau<TErreur>(
          Format(RS_ImpossibleModifierArticle, {GetNom(), -FTable->DernierResultat()}));
    }
  } else if (AAction == 2) {
    if (FTable->DoSupprimer(LNumero)) {
      if (!LLecture) ApresModificationTable(2, 0);
    } else {
      AErreur = Nouveau<TErreur>(
          Format(RS_ImpossibleSupprimerArticle, {GetNom(), -FTable->DernierResultat()}));
    }
  } else {
    LNumero = FTable->DoCreer(LScratch.get());
    if (LNumero != 0) {
      MonterIdent();
      if (LLecture)
        ApresCreationLecture(AStocke, LNumero, e, LScratch.get());
      else
        ApresModificationTable(0, LNumero);
    } else {
      AErreur = Nouveau<TErreur>(
          Format(RS_ImpossibleCreerArticle, {GetNom(), -FTable->DernierResultat()}));
    }
  }
  if (!LLecture && !AErreur) ApresApplication(AAction, LNumero);
}

}  // namespace tessaron
