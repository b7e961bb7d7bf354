// Fuzz target: a client's download request answered by the skeleton manager
// of a small base in service (its file in a private temporary folder, read
// with the tests' walkable layout). The low two bits of the first byte choose
// the data left out (none, "B", or "Z" and "A"). With bit 2 clear the rest is
// the client's fingerprint message as is; with it set, the second byte
// chooses a client copy (the server's file, an older one, one without table
// C) whose fingerprints are sent, each later pair of bytes (position, mask)
// altering one byte of that message. The answer must always be either the
// complete stream, byte for byte, or a minimal stream; when the message was
// not altered, that minimal stream must rebuild the server's file over the
// client's copy.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/FichierNetBase.h"
#include "database/NetBase.h"
#include "essais/SqueletteEssai.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "school/files/FluxCompletBase.h"
#include "school/files/GestionSqueletteNetBase.h"

using namespace tessaron;

namespace {

class TPersonnalisationFluxMinimalFuzz : public TPersonnalisationNetBase {
 public:
  TS_CLASSE(TPersonnalisationFluxMinimalFuzz, TPersonnalisationNetBase)
  TPersonnalisationFluxMinimalFuzz()
      : TPersonnalisationNetBase(Nouveau<essai::TListeSqueletteEssai>()) {}
  void CreerFichierNetBase(TNetBase* ABase, IPtr<IFichierNetBase>& AFichier) override {
    AFichier =
        Nouveau<TFichierNetBase>(static_cast<INetBaseFichier*>(ABase),
                                 TBinaryFormatterClass::De<TBinaryFormatter>(), UString(u".ess"));
  }
  void PublierBase(TNetBase*) override {}
  void DepublierBase(TNetBase*) override {}
};

std::vector<std::pair<int32_t, UString>> ArticlesFluxMinimal(int32_t ANombre, int32_t AGeneration) {
  std::vector<std::pair<int32_t, UString>> r;
  for (int32_t i = 0; i < ANombre; ++i)
    r.emplace_back(i * 10 + AGeneration, u"article " + DepuisUtf8(std::to_string(i)));
  return r;
}

// Tables A, B (three blocks) and C; AGeneration changes B's first article and C.
std::vector<essai::TTableImageEssai> TablesFluxMinimal(int32_t AGeneration, bool AAvecC = true) {
  auto LB = ArticlesFluxMinimal(4000, 0);
  LB.front().second.back() = static_cast<char16_t>(u'0' + AGeneration);
  std::vector<essai::TTableImageEssai> r = {{u"A", ArticlesFluxMinimal(3, 0)}, {u"B", LB}};
  if (AAvecC) r.push_back({u"C", ArticlesFluxMinimal(20, AGeneration)});
  return r;
}

struct TCopieFluxMinimal {
  std::vector<uint8_t> Image;
  std::vector<uint8_t> Empreintes;
  std::unique_ptr<TSqueletteNetFichier> Squelette;
};

struct TServeurFluxMinimal {
  std::string Dossier;
  IPtr<TNetBase> Base;
  IPtr<TGestionSqueletteNetBase> Gestion;
  std::vector<std::vector<UString>> Filtres = {{}, {u"B"}, {u"Z", u"A"}};
  std::vector<std::vector<uint8_t>> Complets;  // the complete stream of each filter
  std::vector<TCopieFluxMinimal> Copies;

  TServeurFluxMinimal() {
    Dossier = VersUtf8(RepertoireTemporairePrive()) + "/fuzz-flux-minimal-XXXXXX";
    if (!::mkdtemp(Dossier.data())) std::abort();
    const std::vector<uint8_t> LServeur = essai::ImageBaseEssai(TablesFluxMinimal(2), u"r", 1);
    const std::string LChemin = Dossier + "/base.ess";
    {
      std::FILE* f = std::fopen(LChemin.c_str(), "wb");
      if (!f || std::fwrite(LServeur.data(), 1, LServeur.size(), f) != LServeur.size())
        std::abort();
      std::fclose(f);
    }
    Base = Nouveau<TNetBase>(0u, nullptr, 0u, Nouveau<TPersonnalisationFluxMinimalFuzz>(), nullptr);
    if (!Base->SetChemin(DepuisUtf8(LChemin), false)) std::abort();
    IPtr<IErreur> e;
    Base->GetFichierNetBase()->Ouvrir(GOF_LectureSeule, false, e);
    if (e) std::abort();
    Gestion = Nouveau<TGestionSqueletteNetBase>(Base.get());
    Gestion->ReconstruireSquelette();
    if (!Gestion->Squelette()) std::abort();
    for (const auto& LFiltre : Filtres) {
      TMemoryStream m;
      EcrireFluxCompletBase(Base.get(), LFiltre, &m);
      Complets.push_back(m.Octets());
      Complets.back().resize(static_cast<size_t>(m.GetSize()));
    }
    for (const auto& LImage : {LServeur, essai::ImageBaseEssai(TablesFluxMinimal(1), u"r", 1),
                               essai::ImageBaseEssai(TablesFluxMinimal(2, false), u"r")}) {
      TCopieFluxMinimal c;
      c.Image = LImage;
      c.Squelette =
          essai::SqueletteEssai(LImage, TDecoupeurDonneesBrutesStandard::KTailleBlocServeur);
      c.Empreintes = TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(*c.Squelette);
      Copies.push_back(std::move(c));
    }
  }
  ~TServeurFluxMinimal() {
    Gestion = nullptr;
    Base = nullptr;
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }
};

// The server's file as the filter leaves it: the complete stream's file part.
std::vector<uint8_t> FichierDuComplet(const std::vector<uint8_t>& AComplet) {
  TMemoryStream m(AComplet);
  auto f = Nouveau<TBinaryFormatterWithSize>(ENC_UTF8, false, &m);
  UString LChemin;
  TMemoryStream LFichier;
  if (f->LireString(LChemin) == -1 || f->LireFlux(&LFichier) == -1) std::abort();
  std::vector<uint8_t> r = LFichier.Octets();
  r.resize(static_cast<size_t>(LFichier.GetSize()));
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0 || ATaille > (1 << 20)) return 0;
  static TServeurFluxMinimal* LServeur = new TServeurFluxMinimal();
  const size_t LFiltre = AOctets[0] % 4 == 3 ? 0 : AOctets[0] % 4;
  const bool LRecette = (AOctets[0] & 4) != 0;
  std::vector<uint8_t> LMessage;
  const TCopieFluxMinimal* LCopie = nullptr;
  bool LAltere = false;
  if (!LRecette) {
    LMessage.assign(AOctets + 1, AOctets + ATaille);
  } else {
    if (ATaille < 2) return 0;
    LCopie = &LServeur->Copies[AOctets[1] % LServeur->Copies.size()];
    LMessage = LCopie->Empreintes;
    for (size_t i = 2; i + 1 < ATaille; i += 2) {
      const uint8_t LMasque = AOctets[i + 1];
      if (LMasque == 0) continue;
      LMessage[(static_cast<size_t>(AOctets[i]) * 37) % LMessage.size()] ^= LMasque;
      LAltere = true;
    }
  }
  std::vector<uint8_t> LReponse;
  bool LComplet = false;
  TTraceFluxMinimal LTrace;
  // The file is whole: a request never fails.
  LServeur->Gestion->FabriquerFlux(LMessage, LServeur->Filtres[LFiltre], LReponse, &LTrace,
                                   LComplet);
  if (LComplet) {
    if (LReponse != LServeur->Complets[LFiltre]) std::abort();
    return 0;
  }
  if (LCopie && !LAltere) {
    TMemoryStream f(LCopie->Image);
    auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
    if (TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(
            LReponse, b.get(), *LCopie->Squelette) != FichierDuComplet(LServeur->Complets[LFiltre]))
      std::abort();
  }
  return 0;
}
