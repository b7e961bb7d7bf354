// The previous years' bases, their list file and their ".bap" content.
#include "server/GestionBasesAnneesPrecedentes.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CryptographieMS.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/archives/ExtracteurArchive.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

namespace {

constexpr char16_t KBapCleRepertoire[] = u"ANNEEPRECEDENTE";
constexpr char16_t KBapDossierRepli[] = u"AnneePrecedente";
constexpr char16_t KBapSection[] = u"BASESANNEESPRECEDENTES";
constexpr char16_t KBapEntree[] = u"AnneePrecedente.base";

// "yyyy-mm-dd" to a date; 0 for any other text or a day that does not exist.
TDateTime BapLireDate(const UString& ATexte) {
  if (ATexte.size() != 10 || ATexte[4] != u'-' || ATexte[7] != u'-') return 0;
  auto LNombre = [&](size_t ADebut, size_t ALongueur, int32_t& AValeur) {
    AValeur = 0;
    for (size_t i = ADebut; i < ADebut + ALongueur; ++i) {
      if (ATexte[i] < u'0' || ATexte[i] > u'9') return false;
      AValeur = AValeur * 10 + (ATexte[i] - u'0');
    }
    return true;
  };
  int32_t a = 0, m = 0, j = 0;
  double d = 0;
  if (!LNombre(0, 4, a) || !LNombre(5, 2, m) || !LNombre(8, 2, j) || !TryEncoderDate(a, m, j, d))
    return 0;
  return d;
}

uint32_t BapLireCardinal(const UString& ATexte) {
  if (ATexte.empty() || ATexte.size() > 10) return 0;
  uint64_t v = 0;
  for (char16_t c : ATexte) {
    if (c < u'0' || c > u'9') return 0;
    v = v * 10 + static_cast<uint64_t>(c - u'0');
  }
  return v > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(v);
}

UString BapTexte(uint32_t AValeur) {
  return DepuisUtf8(std::to_string(AValeur));
}

std::vector<uint8_t> BapLireFichier(const UString& AChemin) {
  std::string LContenu;
  if (!LireFichierEntier(TPath::VersNatif(AChemin), LContenu))
    throw Exception(Format(u"Lecture impossible (%s) : %s", {AChemin, TexteErreurSysteme(errno)}));
  return std::vector<uint8_t>(LContenu.begin(), LContenu.end());
}

uint8_t BapNumero(const TypeVersion& AVersion, size_t AIndice) {
  return AIndice < AVersion.Numeros.size() ? AVersion.Numeros[AIndice] : 0;
}

}  // namespace

bool EstIdentifiantBaseAnneePrecedente(UStringView AIdentifiant) {
  if (AIdentifiant.size() != 38 || AIdentifiant.front() != u'{' || AIdentifiant.back() != u'}')
    return false;
  for (size_t i = 1; i < 37; ++i) {
    const char16_t c = AIdentifiant[i];
    if (i == 9 || i == 14 || i == 19 || i == 24) {
      if (c != u'-') return false;
    } else if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') ||
                 (c >= u'a' && c <= u'f'))) {
      return false;
    }
  }
  return true;
}

// --- TConstructeurArchiveAnneePrecedente.

void TConstructeurArchiveAnneePrecedente::ConstruireDepuisStream(
    TMemoryStream& AFluxArchive, TMemoryStream& AFluxBase, TDateTime& ADateFin,
    TDateTime& ADateDebut, ILecteurBaseAnneePrecedente* ALecteur) {
  ADateDebut = 0;
  ADateFin = 0;
  if (ALecteur) ALecteur->LireBase(AFluxBase, ADateDebut, ADateFin);
  AFluxBase.SetPosition(0);
  AFluxArchive.Clear();
  TConstructeurArchiveAnneePrecedente c;
  c.AjouterEmplacement(
      std::make_unique<TEmplacementAArchiver_FluxMemoire>(u"Base", &AFluxBase, KBapEntree));
  c.LancerConstruction(&AFluxArchive, UString());
}

void TConstructeurArchiveAnneePrecedente::ConstruireDepuisFichier(
    TMemoryStream& AFluxArchive, const UString& AFichier, TDateTime& ADateFin,
    TDateTime& ADateDebut, ILecteurBaseAnneePrecedente* ALecteur) {
  TMemoryStream LBase(BapLireFichier(AFichier));
  ConstruireDepuisStream(AFluxArchive, LBase, ADateFin, ADateDebut, ALecteur);
}

void TConstructeurArchiveAnneePrecedente::ConstruirePourConversion(
    TMemoryStream& AFluxArchive, TMemoryStream& AFluxBase, ILecteurBaseAnneePrecedente* ALecteur) {
  TDateTime d, f;
  ConstruireDepuisStream(AFluxArchive, AFluxBase, f, d, ALecteur);
}

// --- TGestionBasesAnneesPrecedentes.

TGestionBasesAnneesPrecedentes::TGestionBasesAnneesPrecedentes(
    TypeVersion AVersionCourante, IPtr<ILecteurBaseAnneePrecedente> ALecteur,
    IPtr<IGestionBasePreparationAnneeSuivante> APreparation,
    IPtr<IGestionnaireRepertoire> AGestionnaire, UString ADossierRepli)
    : TObjetInterfacable(true),
      FVersionCourante(std::move(AVersionCourante)),
      FLecteur(std::move(ALecteur)),
      FPreparation(std::move(APreparation)),
      FGestionnaire(std::move(AGestionnaire)),
      FDossierRepli(std::move(ADossierRepli)) {
  DeterminerDossier();
}

TGestionBasesAnneesPrecedentes::~TGestionBasesAnneesPrecedentes() = default;

UString TGestionBasesAnneesPrecedentes::Dossier() {
  DeterminerDossier();
  return FDossier;
}

void TGestionBasesAnneesPrecedentes::DeterminerDossier() {
  bool LRelire = false;
  UString LDossierGestionnaire;
  if (FGestionnaire) FGestionnaire->GetRepertoire(KBapCleRepertoire, LDossierGestionnaire);
  if (!LDossierGestionnaire.empty() && LDossierGestionnaire != FDernierDossier) {
    FDossier.clear();
    LRelire = true;
  }
  if (!FDossier.empty()) return;
  try {
    if (!LDossierGestionnaire.empty()) {
      FDossier = LDossierGestionnaire;
      FDernierDossier = LDossierGestionnaire;
    } else if (!FDossierRepli.empty()) {
      FDossier = TPath::Make(FDossierRepli, KBapDossierRepli);
    }
    if (FDossier.empty()) return;
    if (!TDirectory::CreateDirectory(FDossier)) {
      FDossier.clear();
      return;
    }
  } catch (const Exception&) {
    FDossier.clear();
    return;
  }
  if (!LRelire && FListe) return;
  try {
    LireListe();
  } catch (const Exception&) {
    // A list that cannot be opened or written back leaves no folder: the
    // next use tries again.
    FDossier.clear();
    FDernierDossier.clear();
    FListe = nullptr;
    FBases.clear();
  }
}

UString TGestionBasesAnneesPrecedentes::CheminListe() const {
  return TPath::Make(FDossier, Format(u"%s.xml", {UString(u"BasesAnneesPrecedentes")}));
}

UString TGestionBasesAnneesPrecedentes::CheminBase(const UString& AIdentifiant) const {
  return TPath::Make(FDossier, Format(u"%s%s", {AIdentifiant, UString(u".bap")}));
}

TypeInfosBaseAnneePrecedente* TGestionBasesAnneesPrecedentes::Chercher(
    const UString& AIdentifiant) {
  if (!EstIdentifiantBaseAnneePrecedente(AIdentifiant)) return nullptr;
  auto it = FBases.find(AIdentifiant);
  return it == FBases.end() ? nullptr : &it->second;
}

bool TGestionBasesAnneesPrecedentes::VersionAncienne(
    const TypeInfosBaseAnneePrecedente& AInfos) const {
  const uint32_t v[3] = {BapNumero(FVersionCourante, 0), BapNumero(FVersionCourante, 1),
                         BapNumero(FVersionCourante, 2)};
  const uint32_t b[3] = {AInfos.NoVersion, AInfos.NoSousVersion, AInfos.NoRelease};
  for (int i = 0; i < 3; ++i)
    if (b[i] != v[i]) return b[i] < v[i];
  return false;
}

UString TGestionBasesAnneesPrecedentes::EmpreinteFichier(const UString& AChemin) {
  struct stat e {};
  if (SystemeFichiers().EtatChemin(TPath::VersNatif(AChemin), &e) == 0) {
    const int64_t LDate = static_cast<int64_t>(e.st_mtim.tv_sec) * 1000000000 + e.st_mtim.tv_nsec;
    TypeEmpreinteEnCache& c = FEmpreintes[AChemin];
    if (c.Taille == e.st_size && c.DateModification == LDate && !c.Empreinte.empty())
      return c.Empreinte;
    ++FNombreCalculsEmpreinte;
    std::string LContenu;
    if (!LireFichierEntier(TPath::VersNatif(AChemin), LContenu))
      throw Exception(
          Format(u"Lecture impossible (%s) : %s", {AChemin, TexteErreurSysteme(errno)}));
    c.Empreinte = OctetsEnHexa16(CalculerMD5(LContenu.data(), LContenu.size()));
    c.Taille = e.st_size;
    c.DateModification = LDate;
    return c.Empreinte;
  }
  FEmpreintes.erase(AChemin);
  return {};
}

void TGestionBasesAnneesPrecedentes::LireListe() {
  FBases.clear();
  if (FDossier.empty()) {
    FListe = nullptr;
    return;
  }
  auto LListe = Nouveau<TPersistanceParametresApplicatif>(CheminListe());
  LListe->SetVersionApplication(FVersionCourante);
  FListe = LListe;
  TNoeudXML LSection;
  int32_t LVersion = 0;
  bool LConfiguration = false;
  if (FListe->ChercherElement(KBapSection, LSection, LVersion, LConfiguration) && !LConfiguration) {
    for (const TNoeudXML& n : LSection.Enfants()) {
      if (n.Nom() != u"BASE") continue;
      TypeInfosBaseAnneePrecedente b;
      b.Identifiant = LireChaineXml(n, u"IDENTIFIANTBASE", {});
      // A list edited by hand cannot steer a path.
      if (!EstIdentifiantBaseAnneePrecedente(b.Identifiant)) continue;
      const UString LChemin = CheminBase(b.Identifiant);
      if (!TFile::Exists(LChemin)) continue;
      b.Nom = LireChaineXml(n, u"NOM", {});
      b.NomBaseChoisie = LireChaineXml(n, u"BASECHOISIE", {});
      b.DateDebut = BapLireDate(LireChaineXml(n, u"DATEDEBUT", {}));
      b.DateFin = BapLireDate(LireChaineXml(n, u"DATEFIN", {}));
      try {
        b.Empreinte = EmpreinteFichier(LChemin);
      } catch (const Exception&) {
        // An unreadable file keeps its record without digest.
      }
      b.NoVersion = BapLireCardinal(LireChaineXml(n, u"VERSION", {}));
      b.NoSousVersion = BapLireCardinal(LireChaineXml(n, u"SOUSVERSION", {}));
      b.NoRelease = BapLireCardinal(LireChaineXml(n, u"RELEASE", {}));
      b.BasePreparationAnneeSuivante = LireBooleenXml(n, u"BASEPREPARATIONANNEESUIVANTE", false);
      FBases[b.Identifiant] = std::move(b);
    }
  }
  EcrireListe();
}

void TGestionBasesAnneesPrecedentes::EcrireListe() {
  if (!FListe) return;
  TNoeudXML LSection;
  FListe->GetElement(KBapSection, 1, LSection, true);
  for (const auto& [LIdent, b] : FBases) {
    if (!TFile::Exists(CheminBase(LIdent))) continue;
    TNoeudXML e = AjouterElementXml(LSection, u"BASE", {});
    AjouterElementXml(e, u"IDENTIFIANTBASE", b.Identifiant);
    AjouterElementXml(e, u"NOM", b.Nom);
    AjouterElementXml(e, u"BASECHOISIE", b.NomBaseChoisie);
    if (b.DateDebut != 0 && DateDansLimites(b.DateDebut))
      AjouterElementXml(e, u"DATEDEBUT", FormaterDate(u"yyyy-mm-dd", b.DateDebut));
    if (b.DateFin != 0 && DateDansLimites(b.DateFin))
      AjouterElementXml(e, u"DATEFIN", FormaterDate(u"yyyy-mm-dd", b.DateFin));
    AjouterElementXml(e, u"VERSION", BapTexte(b.NoVersion));
    AjouterElementXml(e, u"SOUSVERSION", BapTexte(b.NoSousVersion));
    AjouterElementXml(e, u"RELEASE", BapTexte(b.NoRelease));
    AjouterElementXml(e, u"BASEPREPARATIONANNEESUIVANTE",
                      b.BasePreparationAnneeSuivante ? u"true" : u"false");
  }
  if (!FListe->Enregistrer()) throw Exception(Format(u"Ecriture impossible (%s)", {CheminListe()}));
}

void TGestionBasesAnneesPrecedentes::EcrireFichierBase(const UString& AChemin,
                                                       const std::vector<uint8_t>& AOctets) {
  const int e = RemplacerFichier(
      TPath::VersNatif(AChemin), 0660,
      std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  if (e != 0)
    throw Exception(Format(u"Ecriture impossible (%s) : %s", {AChemin, TexteErreurSysteme(e)}));
}

TArrayInfosBaseAnneePrecedente TGestionBasesAnneesPrecedentes::GetListeBases() {
  DeterminerDossier();
  TArrayInfosBaseAnneePrecedente r;
  r.reserve(FBases.size());
  for (const auto& [LIdent, b] : FBases) r.push_back(b);
  return r;
}

void TGestionBasesAnneesPrecedentes::AjouterBase(const UString& ANom,
                                                 const UString& ANomBaseChoisie,
                                                 const std::vector<uint8_t>& AContenu,
                                                 bool ABasePreparationAnneeSuivante,
                                                 TDateTime ADateFin, TDateTime ADateDebut) {
  DeterminerDossier();
  const UString LNom = MajusculesLocale(ANom);
  for (const auto& [LIdent, b] : FBases)
    if (MajusculesLocale(b.Nom) == LNom)
      throw Exception(Format(u"Une base d'année précédente existe déjà avec ce nom (%s)", {ANom}));
  if (FDossier.empty()) throw Exception(u"Configuration erronée");
  TypeInfosBaseAnneePrecedente b;
  b.Identifiant = NouveauGUID().VersTexte();
  b.Nom = ANom;
  b.NomBaseChoisie = ANomBaseChoisie;
  b.DateDebut = ADateDebut;
  b.DateFin = ADateFin;
  b.NoVersion = BapNumero(FVersionCourante, 0);
  b.NoSousVersion = BapNumero(FVersionCourante, 1);
  b.NoRelease = BapNumero(FVersionCourante, 2);
  b.BasePreparationAnneeSuivante = ABasePreparationAnneeSuivante;
  const UString LChemin = CheminBase(b.Identifiant);
  EcrireFichierBase(LChemin, AContenu);
  b.Empreinte = EmpreinteFichier(LChemin);
  FBases[b.Identifiant] = b;
  EcrireListe();
}

void TGestionBasesAnneesPrecedentes::Supprimer(const UString& AIdentifiant) {
  const UString LChemin = CheminBase(AIdentifiant);
  if (TFile::Exists(LChemin) && !TFile::Delete(LChemin))
    throw Exception(u"Suppression du fichier impossible");
  FEmpreintes.erase(LChemin);
  const UString LAnnexe = TPath::ChangeFileExt(LChemin, u"");
  if (TDirectory::Exists(LAnnexe)) TDirectory::Delete(LAnnexe, true);
  FBases.erase(AIdentifiant);
}

void TGestionBasesAnneesPrecedentes::SupprimerBase(const UString& AIdentifiant) {
  DeterminerDossier();
  if (!Chercher(AIdentifiant)) return;
  Supprimer(AIdentifiant);
  EcrireListe();
}

std::vector<uint8_t> TGestionBasesAnneesPrecedentes::GetContenuBase(const UString& AIdentifiant,
                                                                    bool AConvertir) {
  DeterminerDossier();
  TypeInfosBaseAnneePrecedente* b = Chercher(AIdentifiant);
  if (!b) return {};
  const UString LChemin = CheminBase(AIdentifiant);
  if (!TFile::Exists(LChemin)) return {};
  if (!AConvertir) return BapLireFichier(LChemin);
  TMemoryStream LBase;
  TExtracteurArchiveAnneePrecedente::ExtraitFluxBase(LChemin, LBase);
  // Without a reader nothing can convert the stored base: it goes as it is.
  if (FLecteur && VersionAncienne(*b)) {
    TMemoryStream LArchive;
    LBase.SetPosition(0);
    TConstructeurArchiveAnneePrecedente::ConstruirePourConversion(LArchive, LBase, FLecteur.get());
    // The new ".bap" replaces the old one whole, before the list says so.
    EcrireFichierBase(LChemin, LArchive.Octets());
    b->NoVersion = BapNumero(FVersionCourante, 0);
    b->NoSousVersion = BapNumero(FVersionCourante, 1);
    b->NoRelease = BapNumero(FVersionCourante, 2);
    b->Empreinte = EmpreinteFichier(LChemin);
    EcrireListe();
    LBase.Clear();
    TExtracteurArchiveAnneePrecedente::ExtraitFluxBase(LChemin, LBase);
  }
  return LBase.Octets();
}

bool TGestionBasesAnneesPrecedentes::GetInfosBase(const UString& AIdentifiant, UString& ANom,
                                                  TypeVersion& AVersion, UString& AEmpreinte) {
  DeterminerDossier();
  TypeInfosBaseAnneePrecedente* b = Chercher(AIdentifiant);
  if (!b || !TFile::Exists(CheminBase(AIdentifiant))) return false;
  ANom = b->Nom;
  AVersion =
      TypeVersion({static_cast<uint8_t>(b->NoVersion), static_cast<uint8_t>(b->NoSousVersion),
                   static_cast<uint8_t>(b->NoRelease)});
  AEmpreinte = b->Empreinte;
  return true;
}

UString TGestionBasesAnneesPrecedentes::GetNomFichierBase(const UString& AIdentifiant) {
  DeterminerDossier();
  return Chercher(AIdentifiant) ? CheminBase(AIdentifiant) : UString();
}

void TGestionBasesAnneesPrecedentes::DeclarerBasePreparationAnneeSuivante(int32_t AAnnee,
                                                                          bool AEcraser) {
  DeterminerDossier();
  if (AAnnee == 0) {
    LireListe();
    return;
  }
  if (!FPreparation) throw Exception(u"Erreur développement 0 !!");
  const UString LFichier = FPreparation->GetNomFichierPreparation(AAnnee);
  if (!TFile::Exists(LFichier)) throw Exception(u"Fichier inexistant " + LFichier);
  std::vector<UString> LAnciennes;
  for (const auto& [LIdent, b] : FBases) {
    if (b.DateDebut == 0 || !DateDansLimites(b.DateDebut)) continue;
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(b.DateDebut, a, m, j);
    if (a != AAnnee) continue;
    if (!AEcraser)
      throw Exception(Format(u"L'année %d-%d a déjà été déclarée", {AAnnee, AAnnee + 1}));
    LAnciennes.push_back(LIdent);
  }
  TMemoryStream LBase;
  UString LNomEntree;
  TExtracteurBasePreparationAnneeSuivante::ExtraitFluxBase(LFichier, LBase, LNomEntree, u".qrv");
  // Only a preparation file holding the school-life product's base (".qrv")
  // is declared; any other declares nothing, and an empty base is never
  // listed.
  if (LBase.GetSize() == 0) return;
  TMemoryStream LArchive;
  TDateTime LDebut, LFin;
  LBase.SetPosition(0);
  TConstructeurArchiveAnneePrecedente::ConstruireDepuisStream(LArchive, LBase, LFin, LDebut,
                                                              FLecteur.get());
  // The old base goes only once the new content is ready.
  for (const UString& i : LAnciennes) Supprimer(i);
  AjouterBase(Format(u"%d/%d", {AAnnee, AAnnee + 1}), LNomEntree, LArchive.Octets(), true, LFin,
              LDebut);
}

}  // namespace tessaron
