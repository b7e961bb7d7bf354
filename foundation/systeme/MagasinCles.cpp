#include "foundation/systeme/MagasinCles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <pugixml.hpp>
#include <random>
#include <sstream>
#include <string>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/systeme/CheminsPrive.h"
#include "foundation/systeme/DossierProtege.h"
#include "foundation/systeme/DossiersConnus.h"
#include "foundation/systeme/Ressources.h"

namespace tessaron {

namespace {

// Deepest key of a hive (the root's children are at depth 1): far above real
// settings, low enough for the recursive reading and writing of the tree.
constexpr size_t KProfondeurMaxRuche = 256;

// ---- The tree of a hive ---------------------------------------------------

struct TValeurNommee {
  UString Nom;
  TValeurRegistre Valeur;
};

struct TCle {
  UString Nom;
  std::vector<std::unique_ptr<TCle>> SousCles;
  std::vector<TValeurNommee> Valeurs;

  TCle* SousCle(UStringView ANom) const {
    for (const auto& c : SousCles)
      if (chemins::MemeNomSansCasse(UStringView(c->Nom), ANom)) return c.get();
    return nullptr;
  }
  TValeurNommee* Valeur(UStringView ANom) {
    for (auto& v : Valeurs)
      if (chemins::MemeNomSansCasse(UStringView(v.Nom), ANom)) return &v;
    return nullptr;
  }
};

// A name's code point after simple upper-casing: two names are equal for
// MemeNomSansCasse exactly when these sequences are.
UChar32 CodeSansCasseRuche(UStringView ANom, size_t& AIndice) {
  UChar32 c;
  U16_NEXT(ANom.data(), AIndice, ANom.size(), c);
  if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 32 : c;
  return u_toupper(c);
}

uint64_t HachageNomRuche(UStringView ANom) {
  uint64_t h = 14695981039346656037ull;
  for (size_t i = 0; i < ANom.size();)
    h = (h ^ static_cast<uint32_t>(CodeSansCasseRuche(ANom, i))) * 1099511628211ull;
  return h;
}

std::u32string NomSansCasseRuche(UStringView ANom) {
  std::u32string r;
  for (size_t i = 0; i < ANom.size();)
    r.push_back(static_cast<char32_t>(CodeSansCasseRuche(ANom, i)));
  return r;
}

// The duplicate checks of one key's names: the first name (in the order of
// the file) equal without case to an earlier one, or npos. Sorts hashes, and
// compares the names themselves only where hashes meet.
template <class FNom>
size_t PremierDoublonRuche(size_t ANombre, FNom ANom) {
  if (ANombre < 2) return std::string::npos;
  std::vector<std::pair<uint64_t, size_t>> LHachages(ANombre);
  for (size_t i = 0; i < ANombre; ++i) LHachages[i] = {HachageNomRuche(ANom(i)), i};
  std::sort(LHachages.begin(), LHachages.end());
  size_t r = std::string::npos;
  for (size_t i = 0; i < ANombre;) {
    size_t j = i + 1;
    while (j < ANombre && LHachages[j].first == LHachages[i].first) ++j;
    if (j - i > 1) {
      std::vector<std::pair<std::u32string, size_t>> LNoms;
      for (size_t k = i; k < j; ++k)
        LNoms.emplace_back(NomSansCasseRuche(ANom(LHachages[k].second)), LHachages[k].second);
      std::sort(LNoms.begin(), LNoms.end());
      for (size_t k = 1; k < LNoms.size(); ++k)
        if (LNoms[k].first == LNoms[k - 1].first) r = std::min(r, LNoms[k].second);
    }
    i = j;
  }
  return r;
}

std::vector<UString> Composants(UStringView AChemin) {
  std::vector<UString> r;
  size_t p = 0;
  while (p <= AChemin.size()) {
    size_t q = AChemin.find(u'\\', p);
    if (q == UStringView::npos) q = AChemin.size();
    if (q > p) r.emplace_back(AChemin.substr(p, q - p));
    p = q + 1;
  }
  return r;
}

// ---- Stored form ------------------------------------------------------------

constexpr const char* KRacine = "Registre";
constexpr const char* KCle = "Cle";
constexpr const char* KValeur = "Valeur";

struct EFormat {
  std::string Raison;
};

bool LireEntier(const char* ATexte, uint32_t& AValeur) {
  std::string s = ATexte;
  if (s.empty()) return false;
  char* LFin = nullptr;
  errno = 0;
  long long v;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
    v = std::strtoll(s.c_str() + 2, &LFin, 16);
  else
    v = std::strtoll(s.c_str(), &LFin, 10);
  if (errno || *LFin || v < INT32_MIN || v > UINT32_MAX) return false;
  AValeur = static_cast<uint32_t>(v);
  return true;
}

// Reads the keys and values of ANoeud, at depth AProfondeur, into ACle.
void LireCle(const pugi::xml_node& ANoeud, TCle& ACle, size_t AProfondeur) {
  size_t LCles = 0, LValeurs = 0;
  for (pugi::xml_node n : ANoeud.children()) {
    if (std::strcmp(n.name(), KCle) == 0)
      ++LCles;
    else if (std::strcmp(n.name(), KValeur) == 0)
      ++LValeurs;
  }
  ACle.SousCles.reserve(LCles);
  ACle.Valeurs.reserve(LValeurs);
  for (pugi::xml_node n : ANoeud.children()) {
    if (n.type() == pugi::node_comment) continue;
    if (n.type() == pugi::node_pcdata) {
      std::string_view t = n.value();
      if (t.find_first_not_of(" \t\r\n") == std::string_view::npos) continue;
    }
    if (n.type() != pugi::node_element) throw EFormat{"contenu inattendu"};
    pugi::xml_attribute LNom = n.attribute("Nom");
    if (!LNom) throw EFormat{std::string("élément ") + n.name() + " sans attribut Nom"};
    UString LNomU = DepuisUtf8(LNom.value());
    if (std::strcmp(n.name(), KCle) == 0) {
      if (LNomU.empty() || LNomU.find(u'\\') != UString::npos)
        throw EFormat{"nom de clé invalide \"" + std::string(LNom.value()) + "\""};
      if (AProfondeur + 1 > KProfondeurMaxRuche)
        throw EFormat{"clés imbriquées sur plus de " + std::to_string(KProfondeurMaxRuche) +
                      " niveaux"};
      auto LSous = std::make_unique<TCle>();
      LSous->Nom = std::move(LNomU);
      LireCle(n, *LSous, AProfondeur + 1);
      ACle.SousCles.push_back(std::move(LSous));
    } else if (std::strcmp(n.name(), KValeur) == 0) {
      TValeurNommee v;
      v.Nom = std::move(LNomU);
      std::string_view LType = n.attribute("Type").value();
      const char* LDonnee = n.attribute("Donnee").value();
      if (LType == "REG_SZ") {
        v.Valeur.Type = rdString;
        v.Valeur.Chaine = DepuisUtf8(LDonnee);
      } else if (LType == "REG_DWORD") {
        v.Valeur.Type = rdInteger;
        if (!LireEntier(LDonnee, v.Valeur.Entier))
          throw EFormat{"valeur entière invalide \"" + std::string(LNom.value()) + "\""};
      } else {
        throw EFormat{"type de valeur inconnu \"" + std::string(LType) + "\""};
      }
      ACle.Valeurs.push_back(std::move(v));
    } else {
      throw EFormat{std::string("élément inattendu ") + n.name()};
    }
  }
  size_t d = PremierDoublonRuche(ACle.SousCles.size(),
                                 [&](size_t i) { return UStringView(ACle.SousCles[i]->Nom); });
  if (d != std::string::npos)
    throw EFormat{"clé en double \"" + VersUtf8(ACle.SousCles[d]->Nom) + "\""};
  d = PremierDoublonRuche(ACle.Valeurs.size(),
                          [&](size_t i) { return UStringView(ACle.Valeurs[i].Nom); });
  if (d != std::string::npos)
    throw EFormat{"valeur en double \"" + VersUtf8(ACle.Valeurs[d].Nom) + "\""};
}

// The tree of a hive file's text; raises EFormat with the reason.
TCle LireTexteRuche(std::string ATexte) {
  pugi::xml_document d;
  pugi::xml_parse_result r =
      d.load_buffer_inplace(ATexte.data(), ATexte.size(), pugi::parse_default);
  if (!r) throw EFormat{std::string(r.description()) + " (octet " + std::to_string(r.offset) + ")"};
  pugi::xml_node LRacine = d.document_element();
  if (!LRacine || std::strcmp(LRacine.name(), KRacine) != 0)
    throw EFormat{"l'élément racine n'est pas <Registre>"};
  for (pugi::xml_node n = d.first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_element && n != LRacine) throw EFormat{"plusieurs éléments racine"};
  TCle LCle;
  LireCle(LRacine, LCle, 0);
  return LCle;
}

void EcrireCle(pugi::xml_node ANoeud, const TCle& ACle) {
  for (const auto& v : ACle.Valeurs) {
    pugi::xml_node n = ANoeud.append_child(KValeur);
    n.append_attribute("Nom") = VersUtf8(v.Nom).c_str();
    if (v.Valeur.Type == rdInteger) {
      n.append_attribute("Type") = "REG_DWORD";
      n.append_attribute("Donnee") = std::to_string(v.Valeur.Entier).c_str();
    } else {
      n.append_attribute("Type") = "REG_SZ";
      n.append_attribute("Donnee") = VersUtf8(v.Valeur.Chaine).c_str();
    }
  }
  for (const auto& c : ACle.SousCles) {
    pugi::xml_node n = ANoeud.append_child(KCle);
    n.append_attribute("Nom") = VersUtf8(c->Nom).c_str();
    EcrireCle(n, *c);
  }
}

std::string TexteRuche(const TCle& ARacine) {
  pugi::xml_document d;
  pugi::xml_node LDecl = d.append_child(pugi::node_declaration);
  LDecl.append_attribute("version") = "1.0";
  LDecl.append_attribute("encoding") = "UTF-8";
  EcrireCle(d.append_child(KRacine), ARacine);
  std::ostringstream o;
  d.save(o, "\t", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
  return o.str();
}

// ---- Hives ------------------------------------------------------------------

struct TEmpreinte {
  bool Existe = false;
  dev_t Dev = 0;
  ino_t Ino = 0;
  off_t Taille = 0;
  struct timespec Modif {};
  bool operator==(const TEmpreinte& b) const {
    return Existe == b.Existe && Dev == b.Dev && Ino == b.Ino && Taille == b.Taille &&
           Modif.tv_sec == b.Modif.tv_sec && Modif.tv_nsec == b.Modif.tv_nsec;
  }
};

TEmpreinte EmpreinteEtat(const struct stat& s) {
  TEmpreinte e;
  e.Existe = true;
  e.Dev = s.st_dev;
  e.Ino = s.st_ino;
  e.Taille = s.st_size;
  e.Modif = s.st_mtim;
  return e;
}

TEmpreinte Empreinte(const std::string& AFichier) {
  struct stat s;
  if (SystemeFichiers().EtatChemin(AFichier, &s) != 0) return {};
  return EmpreinteEtat(s);
}

struct TRuche {
  std::string Fichier;
  TCle Racine;
  bool Chargee = false;
  TEmpreinte Empreinte;
};

std::mutex& Verrou() {
  static std::mutex m;
  return m;
}

// Hives by file name; kept until the end of the process.
std::map<std::string, std::unique_ptr<TRuche>>& Ruches() {
  static auto* r = new std::map<std::string, std::unique_ptr<TRuche>>;
  return *r;
}

[[noreturn]] void ErreurRuche(const std::string& AFichier, const std::string& ARaison) {
  throw ERegistryException(
      Format(RS_RegistreIllisible, {DepuisUtf8(AFichier), DepuisUtf8(ARaison)}));
}

[[noreturn]] void ErreurSystemeRuche(const std::string& AFichier, int AErreur) {
  ErreurRuche(AFichier, std::strerror(AErreur ? AErreur : EIO));
}

// Opens AFichier without waiting on a FIFO or a device, and refuses anything
// but a regular file. -1 with errno when it cannot be opened.
int OuvrirFichierOrdinaireRuche(const std::string& AFichier, int ADrapeaux,
                                const std::string& ARuche, struct stat& AEtat) {
  TDescripteurFichier d(
      SystemeFichiers().Ouvrir(AFichier, ADrapeaux | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
  if (!d.Valide()) return -1;
  if (SystemeFichiers().EtatOuvert(d.Get(), &AEtat) != 0) ErreurSystemeRuche(ARuche, errno);
  if (!S_ISREG(AEtat.st_mode)) ErreurRuche(ARuche, AFichier + " n'est pas un fichier ordinaire");
  return d.Lacher();
}

// The text of the hive file; false when it does not exist.
bool LireFichierRuche(const std::string& AFichier, std::string& ATexte, TEmpreinte& AEmpreinte) {
  struct stat s;
  TDescripteurFichier d(OuvrirFichierOrdinaireRuche(AFichier, O_RDONLY, AFichier, s));
  if (!d.Valide()) {
    if (errno == ENOENT) return false;
    ErreurSystemeRuche(AFichier, errno);
  }
  ATexte.clear();
  ATexte.reserve(static_cast<size_t>(s.st_size));
  char LTampon[65536];
  for (;;) {
    ssize_t n = SystemeFichiers().Lire(d.Get(), LTampon, sizeof LTampon);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ErreurSystemeRuche(AFichier, errno);
    if (n == 0) break;
    ATexte.append(LTampon, static_cast<size_t>(n));
  }
  AEmpreinte = EmpreinteEtat(s);
  return true;
}

// Brings the hive up to date with its file (another process may have changed it).
void Actualiser(TRuche& ARuche) {
  TEmpreinte e = Empreinte(ARuche.Fichier);
  if (ARuche.Chargee && e == ARuche.Empreinte) return;
  ARuche.Chargee = false;
  ARuche.Racine = TCle();
  std::string LTexte;
  TEmpreinte LLue;
  if (!LireFichierRuche(ARuche.Fichier, LTexte, LLue)) {
    ARuche.Empreinte = TEmpreinte();
    ARuche.Chargee = true;
    return;
  }
  TCle LCle;
  try {
    LCle = LireTexteRuche(std::move(LTexte));
  } catch (const EFormat& f) {
    ErreurRuche(ARuche.Fichier, f.Raison);
  }
  ARuche.Racine = std::move(LCle);
  ARuche.Empreinte = LLue;
  ARuche.Chargee = true;
}

TRuche& Ruche(HKEY ARacine) {
  std::string LFichier = VersUtf8(TMagasinCles::FichierRuche(ARacine));
  auto& r = Ruches()[LFichier];
  if (!r) {
    r = std::make_unique<TRuche>();
    r->Fichier = LFichier;
  }
  return *r;
}

TCle* Trouver(TCle& ARacine, UStringView AChemin) {
  TCle* c = &ARacine;
  for (const UString& n : Composants(AChemin)) {
    c = c->SousCle(n);
    if (!c) return nullptr;
  }
  return c;
}

TCle& Creer(TCle& ARacine, UStringView AChemin) {
  const std::vector<UString> LComposants = Composants(AChemin);
  if (LComposants.size() > KProfondeurMaxRuche)
    throw ERegistryException(Format(RS_CleRegistreTropProfonde,
                                    {UString(AChemin), LComposants.size(), KProfondeurMaxRuche}));
  TCle* c = &ARacine;
  for (const UString& n : LComposants) {
    TCle* s = c->SousCle(n);
    if (!s) {
      c->SousCles.push_back(std::make_unique<TCle>());
      s = c->SousCles.back().get();
      s->Nom = n;
    }
    c = s;
  }
  return *c;
}

std::string Dossier(const std::string& AFichier) {
  size_t p = AFichier.find_last_of('/');
  return p == std::string::npos ? "." : (p == 0 ? "/" : AFichier.substr(0, p));
}

// A name for the temporary file beside AFichier.
std::string NomTemporaireRuche(const std::string& AFichier) {
  static constexpr char KLettres[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 LHasard{std::random_device{}() ^ static_cast<uint64_t>(::getpid())};
  std::string r = AFichier + ".";
  for (int i = 0; i < 6; ++i) r += KLettres[LHasard() % (sizeof KLettres - 1)];
  return r;
}

// Writes the hive: a temporary file of mode 0600 beside it, synced, renamed
// over it, and the folder synced. On failure the old file stays whole and the
// temporary file is removed.
void Sauver(TRuche& ARuche) {
  ISystemeFichiers& LSysteme = SystemeFichiers();
  const std::string LTexte = TexteRuche(ARuche.Racine);
  std::string LTemporaire;
  TDescripteurFichier fd;
  for (int i = 0; i < 100 && !fd.Valide(); ++i) {
    LTemporaire = NomTemporaireRuche(ARuche.Fichier);
    fd.Prendre(
        LSysteme.Ouvrir(LTemporaire, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.Valide() && errno != EEXIST) break;
  }
  if (!fd.Valide()) ErreurSystemeRuche(ARuche.Fichier, errno);
  auto LAbandonner = [&](int AErreur) {
    fd.Fermer();
    LSysteme.Supprimer(LTemporaire);
    ErreurSystemeRuche(ARuche.Fichier, AErreur);
  };
  struct stat s;
  if (LSysteme.ChangerModeOuvert(fd.Get(), 0600) != 0) LAbandonner(errno);
  if (!EcrireTout(fd.Get(), LTexte.data(), LTexte.size())) LAbandonner(errno);
  if (LSysteme.Synchroniser(fd.Get()) != 0) LAbandonner(errno);
  if (LSysteme.EtatOuvert(fd.Get(), &s) != 0) LAbandonner(errno);
  if (fd.Fermer() != 0) LAbandonner(errno);
  if (LSysteme.Renommer(LTemporaire, ARuche.Fichier) != 0) LAbandonner(errno);
  // The rename is done: the file is new, but not yet durable.
  if (LSysteme.SynchroniserDossier(Dossier(ARuche.Fichier)) != 0)
    ErreurSystemeRuche(ARuche.Fichier, errno);
  ARuche.Empreinte = EmpreinteEtat(s);
}

// The folder of the hives is the user's or the service's alone: a folder
// that the group or others can write is brought back to 0700 (journalled),
// and nothing is written in one that cannot be.
void ProtegerDossierRuche(const std::string& ADossier) {
  const TypeEtatDossierProtege e = ProtegerDossier(ADossier, false);
  if (e.Refuse()) {
    const std::string LRaison = e.Verdict == TypeVerdictDossierProtege::AutreProprietaire
                                    ? std::string("il appartient à un autre utilisateur")
                                    : std::string(std::strerror(e.Erreur));
    throw ERegistryException(
        Format(RS_DossierRegistreNonProtegeable, {DepuisUtf8(ADossier), DepuisUtf8(LRaison)}));
  }
  if (e.Verdict != TypeVerdictDossierProtege::Repare) return;
  if (IPtr<IAdminJournalEvenement> LJournal = GetAdminJournalEvenement())
    LJournal->AjouterEvenement(
        u"TRACE", 0,
        Format(RS_DossierRegistreProtege,
               {DepuisUtf8(ADossier), DepuisUtf8(TexteModeDossier(e.AncienMode))}));
}

// Runs a change of the hive under the advisory lock of its file.
template <class F>
void Modifier(HKEY ARacine, F AChangement) {
  std::lock_guard LVerrou(Verrou());
  TRuche& r = Ruche(ARacine);
  const std::string LDossier = Dossier(r.Fichier);
  if (!chemins::CreerDossiers(LDossier, 0700)) ErreurSystemeRuche(r.Fichier, errno);
  ProtegerDossierRuche(LDossier);
  struct stat s;
  TDescripteurFichier fd(
      OuvrirFichierOrdinaireRuche(r.Fichier + ".verrou", O_RDWR | O_CREAT, r.Fichier, s));
  if (!fd.Valide()) ErreurSystemeRuche(r.Fichier, errno);
  int LResultat;
  while ((LResultat = SystemeFichiers().VerrouFichier(fd.Get(), LOCK_EX)) != 0 && errno == EINTR) {
  }
  if (LResultat != 0) ErreurSystemeRuche(r.Fichier, errno);
  try {
    Actualiser(r);
    if (AChangement(r.Racine)) Sauver(r);
  } catch (...) {
    // The tree may hold a change that was not written: read the file again.
    r.Chargee = false;
    throw;
  }
}

}  // namespace

UString TMagasinCles::FichierRuche(HKEY ARacine) {
  switch (ARacine) {
    case HKEY_CURRENT_USER:
      return RepertoireConfigurationUtilisateur() + u"/HKEY_CURRENT_USER.xml";
    case HKEY_LOCAL_MACHINE:
      return RepertoireRacineDonnees() + u"/HKEY_LOCAL_MACHINE.xml";
    default:
      throw ERegistryException(Format(RS_RacineRegistreInconnue, {ARacine}));
  }
}

std::string TMagasinCles::RecrireTexteRuche(std::string_view ATexte) {
  try {
    return TexteRuche(LireTexteRuche(std::string(ATexte)));
  } catch (const EFormat& f) {
    throw ERegistryException(DepuisUtf8(f.Raison));
  }
}

bool TMagasinCles::CleExiste(HKEY ARacine, UStringView AChemin) {
  std::lock_guard LVerrou(Verrou());
  TRuche& r = Ruche(ARacine);
  Actualiser(r);
  return Trouver(r.Racine, AChemin) != nullptr;
}

void TMagasinCles::CreerCle(HKEY ARacine, UStringView AChemin) {
  Modifier(ARacine, [&](TCle& ARacineCles) {
    if (Trouver(ARacineCles, AChemin)) return false;
    Creer(ARacineCles, AChemin);
    return true;
  });
}

bool TMagasinCles::LireValeur(HKEY ARacine, UStringView AChemin, UStringView ANom,
                              TValeurRegistre& AValeur) {
  std::lock_guard LVerrou(Verrou());
  TRuche& r = Ruche(ARacine);
  Actualiser(r);
  TCle* c = Trouver(r.Racine, AChemin);
  if (!c) return false;
  TValeurNommee* v = c->Valeur(ANom);
  if (!v) return false;
  AValeur = v->Valeur;
  return true;
}

void TMagasinCles::EcrireValeur(HKEY ARacine, UStringView AChemin, UStringView ANom,
                                const TValeurRegistre& AValeur) {
  Modifier(ARacine, [&](TCle& ARacineCles) {
    TCle& c = Creer(ARacineCles, AChemin);
    if (TValeurNommee* v = c.Valeur(ANom))
      v->Valeur = AValeur;
    else
      c.Valeurs.push_back({UString(ANom), AValeur});
    return true;
  });
}

}  // namespace tessaron
