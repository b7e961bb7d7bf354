// The external-files table: searches on its index, the kinds' folders from
// the configuration, and the checks and loading of the files on disk.
#include "school/model/settings/TableCP_FichierExterne.h"

#include <algorithm>
#include <cerrno>

#include "database/FichierReseau.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CryptographieMS.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {

namespace {

constexpr size_t CTailleBlocFichierExterne = 64 * 1024;

UString BarresVersObliquesFichierExterne(UString AChemin) {
  std::replace(AChemin.begin(), AChemin.end(), u'\\', u'/');
  return AChemin;
}

UString ObliquesVersBarresFichierExterne(UString AChemin) {
  std::replace(AChemin.begin(), AChemin.end(), u'/', u'\\');
  return AChemin;
}

// The key record of a search on the kind and the relative path.
TypeFichierExterne CleFichierExterne(uint32_t AGenre, const UString& ACheminRelatif) {
  TypeFichierExterne r;
  r.Genre = AGenre;
  r.CheminRelatif = ACheminRelatif;
  return r;
}

}  // namespace

void TXiFichierExterne::SetInstanciateur(
    IPtr<IInstanciateurConfigurationFichierExterne> AInstanciateur) {
  FInstanciateur = std::move(AInstanciateur);
  FConfiguration = nullptr;
}

uint32_t TXiFichierExterne::TrouverFichier(uint32_t AGenre, const UString& ACheminRelatif) const {
  auto LCle = CleFichierExterne(AGenre, ACheminRelatif);
  return IndexGenreChemin()->Chercher(&LCle, 2);
}

bool TXiFichierExterne::FichierExiste(uint32_t AGenre, const UString& ACheminRelatif) const {
  return TrouverFichier(AGenre, ACheminRelatif) != 0;
}

bool TXiFichierExterne::ChercherFichier(uint32_t AGenre, const UString& ACheminRelatif,
                                        uint32_t& ANumero) const {
  ANumero = TrouverFichier(AGenre, ACheminRelatif);
  return ANumero != 0;
}

void TXiFichierExterne::GetFichiersDuGenre(uint32_t AGenre, TypeListeCardinal& AListe) const {
  AListe.Init();
  auto LCle = CleFichierExterne(AGenre, {});
  for (uint32_t n : IndexGenreChemin()->ChercherNumeros(&LCle, 1)) AListe.Append(n);
}

uint32_t TXiFichierExterne::GetGenre(uint32_t N) const {
  const auto* r = TrouverArticle(N);
  return r ? r->Genre : 0;
}

UString TXiFichierExterne::GetNomFichier(uint32_t N) const {
  const auto* r = TrouverArticle(N);
  return r ? TPath::ExtractFileName(r->CheminRelatif) : UString();
}

IConfigurationFichierExterne* TXiFichierExterne::Configuration() {
  if (!FConfiguration && FInstanciateur) FConfiguration = FInstanciateur->Instancier();
  return FConfiguration.get();
}

TInfosGenreFichierExterne* TXiFichierExterne::InfosGenre(uint32_t AGenre) {
  auto* c = Configuration();
  return c ? c->InfosGenre(AGenre) : nullptr;
}

UString TXiFichierExterne::GetRepertoireRacineGenre(uint32_t AGenre) {
  const auto* i = InfosGenre(AGenre);
  return i ? i->RepertoireRacine() : UString();
}

UString TXiFichierExterne::GetSousRepertoireGenre(uint32_t AGenre) {
  const auto* i = InfosGenre(AGenre);
  return i ? i->SousRepertoireGenre() : UString();
}

UString TXiFichierExterne::GetRepertoireRacinePrincipal(uint32_t AGenre) {
  const auto* i = InfosGenre(AGenre);
  return i ? i->RepertoireRacinePrincipal() : UString();
}

UString TXiFichierExterne::GetCheminComplet(uint32_t N, bool) {
  const auto* r = TrouverArticle(N);
  if (!r) return {};
  const UString LRacine = GetRepertoireRacineGenre(r->Genre);
  if (LRacine.empty()) return r->CheminRelatif;
  return TPath::Make(LRacine, BarresVersObliquesFichierExterne(r->CheminRelatif), true);
}

UString TXiFichierExterne::GetCheminRelatifGenre(uint32_t N, bool AAvecSousRepertoire) {
  const auto* r = TrouverArticle(N);
  if (!r) return {};
  if (!AAvecSousRepertoire) return r->CheminRelatif;
  return TPath::Make(GetSousRepertoireGenre(r->Genre), r->CheminRelatif);
}

UString TXiFichierExterne::CheminRelatifDepuisRacine(const UString& ACheminComplet,
                                                     const UString& ARacine) {
  const UString LComplet = BarresVersObliquesFichierExterne(ACheminComplet);
  UString LRacine = BarresVersObliquesFichierExterne(ARacine);
  if (!LRacine.empty() && LRacine.back() != u'/') LRacine += u'/';
  if (LComplet.size() < LRacine.size() || LComplet.compare(0, LRacine.size(), LRacine) != 0)
    return ObliquesVersBarresFichierExterne(LComplet);
  return ObliquesVersBarresFichierExterne(LComplet.substr(LRacine.size()));
}

std::string TXiFichierExterne::CheminVerifieFichier(const TypeFichierExterne& AFichier) {
  return TPath::VersNatif(
      TPath::CheminVerifie(GetRepertoireRacineGenre(AFichier.Genre), AFichier.CheminRelatif));
}

bool TXiFichierExterne::ComparerFichier(const std::string& AChemin,
                                        const TypeFichierExterne& AFichier,
                                        TFluxSerialisable* AFlux) {
  TFileStream LFichier(AChemin, fmOpenRead);
  return ComparerFichierOuvert(LFichier, AFichier, AFlux);
}

bool TXiFichierExterne::ComparerFichierOuvert(TFileStream& AFichierOuvert,
                                              const TypeFichierExterne& AFichier,
                                              TFluxSerialisable* AFlux) {
  struct stat LEtat {};
  if (SystemeFichiers().EtatOuvert(AFichierOuvert.Descripteur(), &LEtat) != 0 ||
      !S_ISREG(LEtat.st_mode))
    throw EReadError(u"Erreur de lecture du flux");
  // The size first: a file of another size is never read.
  if (static_cast<int64_t>(LEtat.st_size) != AFichier.Taille) return false;
  TypeEmpreinteMD5 LEmpreinte;
  if (AFlux) {
    std::vector<uint8_t> LBloc(CTailleBlocFichierExterne);
    // Room for the whole file and the byte that tells it grew: no copy of
    // what was read as the stream grows.
    AFlux->Octets().reserve(AFlux->Octets().size() + static_cast<size_t>(AFichier.Taille) + 1);
    int64_t LLus = 0;
    // One byte more than the row says tells a file that grew meanwhile.
    while (LLus <= AFichier.Taille) {
      const ssize_t r =
          SystemeFichiers().Lire(AFichierOuvert.Descripteur(), LBloc.data(), LBloc.size());
      if (r < 0 && errno == EINTR) continue;
      if (r < 0) throw EReadError(u"Erreur de lecture du flux");
      if (r == 0) break;
      AFlux->Write(LBloc.data(), r);
      LLus += r;
    }
    if (LLus != AFichier.Taille) return false;
    LEmpreinte = CalculerMD5Flux(*AFlux);
  } else {
    LEmpreinte = CalculerMD5Flux(AFichierOuvert);
  }
  return OctetsEnHexa16(LEmpreinte) == MajusculesAscii(AFichier.Checksum);
}

bool TXiFichierExterne::FichierPhysiqueExiste(uint32_t N) {
  const auto* r = TrouverArticle(N);
  if (!r) return false;
  try {
    struct stat LEtat {};
    return SystemeFichiers().EtatChemin(CheminVerifieFichier(*r), &LEtat) == 0 &&
           S_ISREG(LEtat.st_mode);
  } catch (const ECheminRefuse&) {
    return false;
  }
}

bool TXiFichierExterne::FichierSynchronise(uint32_t N) {
  TypeFichierExterne f;
  if (!Lire(N, f)) return false;
  try {
    return ComparerFichier(CheminVerifieFichier(f), f, nullptr);
  } catch (const Exception&) {
    return false;
  }
}

bool TXiFichierExterne::VerifierFichier(uint32_t N, bool& AExiste) {
  AExiste = false;
  TypeFichierExterne f;
  LireExistant(N, f);
  try {
    const std::string LChemin = CheminVerifieFichier(f);
    struct stat LEtat {};
    if (SystemeFichiers().EtatChemin(LChemin, &LEtat) != 0 || !S_ISREG(LEtat.st_mode)) return true;
    AExiste = ComparerFichier(LChemin, f, nullptr);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

bool TXiFichierExterne::CheminRelatifEgal(uint32_t N, const UString& ACheminRelatif,
                                          bool& AEgal) const {
  const auto* r = TrouverArticle(N);
  AEgal = r && r->CheminRelatif == ACheminRelatif;
  return true;
}

std::unique_ptr<TFluxSerialisable> TXiFichierExterne::ChargerFichier(uint32_t N) {
  using R = TResultatFichierExterne;
  TypeFichierExterne f;
  if (!Lire(N, f)) R::Lever(R::CodeArticleInexistant);
  auto LFlux = std::make_unique<TFluxSerialisable>();
  bool LEgal = false;
  try {
    std::string LChemin;
    try {
      LChemin = CheminVerifieFichier(f);
    } catch (const ECheminRefuse&) {
      R::Lever(R::CodeIndetermine, f.CheminRelatif);
    }
    // Opened as the system's other opens share it: a file that one of them
    // holds against readers is in use (kind 3), a missing one kind 2.
    IPtr<TFichierReseau> LOuvert;
    try {
      LOuvert = TFichierReseau::CreerFichier(DepuisUtf8(LChemin), GOF_LectureSeule, {}, false,
                                             false, false);
    } catch (const EStreamError&) {
      struct stat LEtat {};
      if (SystemeFichiers().EtatChemin(LChemin, &LEtat) != 0) R::Lever(R::CodeFichierAbsent);
      // Something that is no file (a folder) cannot be read as one.
      R::Lever(S_ISREG(LEtat.st_mode) ? R::CodeFichierUtilise : R::CodeCopieFlux);
    }
    auto* LFichier = dynamic_cast<TFileStream*>(LOuvert->GetFlux());
    if (!LFichier) R::Lever(R::CodeCopieFlux);
    try {
      LEgal = ComparerFichierOuvert(*LFichier, f, LFlux.get());
    } catch (const EStreamError&) {
      R::Lever(R::CodeCopieFlux);
    }
  } catch (const EResultat& e) {
    if (Supports<IResultatFichierExterne>(e.GetResultat())) throw;
    R::Lever(R::CodeIndetermine, e.Message());
  } catch (const Exception& e) {
    R::Lever(R::CodeIndetermine, e.Message());
  }
  if (!LEgal) R::Lever(R::CodeDesynchronise);
  LFlux->SetPosition(0);
  return LFlux;
}

void TXiFichierExterne::DefinirRepertoireBase(const UString& ARepertoire) {
  FConfiguration = nullptr;
  if (auto* c = Configuration()) c->Initialiser(ARepertoire);
}

TAssociationCardinalObjet* TXiFichierExterne::GetInfosGenres() {
  auto* c = Configuration();
  return c ? c->InfosGenres() : nullptr;
}

void TXiFichierExterne::GetRepertoireTransaction(UString& ARepertoire) {
  auto* c = Configuration();
  ARepertoire = c ? c->RepertoireTransaction() : UString();
}

}  // namespace tessaron
