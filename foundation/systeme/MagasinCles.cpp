#include "foundation/systeme/MagasinCles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/systeme/CheminsPrive.h"
#include "foundation/systeme/DossiersConnus.h"

namespace tessaron {

namespace {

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

void LireCle(const pugi::xml_node& ANoeud, TCle& ACle) {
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
      if (ACle.SousCle(LNomU)) throw EFormat{"clé en double \"" + std::string(LNom.value()) + "\""};
      auto LSous = std::make_unique<TCle>();
      LSous->Nom = LNomU;
      LireCle(n, *LSous);
      ACle.SousCles.push_back(std::move(LSous));
    } else if (std::strcmp(n.name(), KValeur) == 0) {
      if (ACle.Valeur(LNomU))
        throw EFormat{"valeur en double \"" + std::string(LNom.value()) + "\""};
      TValeurNommee v;
      v.Nom = LNomU;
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

TEmpreinte Empreinte(const std::string& AFichier) {
  TEmpreinte e;
  struct stat s;
  if (::stat(AFichier.c_str(), &s) != 0) return e;
  e.Existe = true;
  e.Dev = s.st_dev;
  e.Ino = s.st_ino;
  e.Taille = s.st_size;
  e.Modif = s.st_mtim;
  return e;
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

// Brings the hive up to date with its file (another process may have changed it).
void Actualiser(TRuche& ARuche) {
  TEmpreinte e = Empreinte(ARuche.Fichier);
  if (ARuche.Chargee && e == ARuche.Empreinte) return;
  ARuche.Chargee = false;
  ARuche.Racine = TCle();
  if (!e.Existe) {
    ARuche.Empreinte = e;
    ARuche.Chargee = true;
    return;
  }
  pugi::xml_document d;
  pugi::xml_parse_result r = d.load_file(ARuche.Fichier.c_str(), pugi::parse_default);
  if (!r) {
    if (r.status == pugi::status_file_not_found || r.status == pugi::status_io_error)
      ErreurRuche(ARuche.Fichier, std::strerror(errno ? errno : EIO));
    ErreurRuche(ARuche.Fichier,
                std::string(r.description()) + " (octet " + std::to_string(r.offset) + ")");
  }
  pugi::xml_node LRacine = d.document_element();
  if (!LRacine || std::strcmp(LRacine.name(), KRacine) != 0)
    ErreurRuche(ARuche.Fichier, "l'élément racine n'est pas <Registre>");
  TCle LCle;
  try {
    LireCle(LRacine, LCle);
  } catch (const EFormat& f) {
    ErreurRuche(ARuche.Fichier, f.Raison);
  }
  ARuche.Racine = std::move(LCle);
  ARuche.Empreinte = e;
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
  TCle* c = &ARacine;
  for (const UString& n : Composants(AChemin)) {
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

void EcrireTout(int fd, const std::string& ATexte, const std::string& AFichier) {
  size_t n = 0;
  while (n < ATexte.size()) {
    ssize_t r = ::write(fd, ATexte.data() + n, ATexte.size() - n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) ErreurRuche(AFichier, std::strerror(r < 0 ? errno : EIO));
    n += static_cast<size_t>(r);
  }
}

// Writes the hive: a temporary file beside it, synced, renamed over it, and
// the folder synced.
void Sauver(TRuche& ARuche) {
  pugi::xml_document d;
  pugi::xml_node LDecl = d.append_child(pugi::node_declaration);
  LDecl.append_attribute("version") = "1.0";
  LDecl.append_attribute("encoding") = "UTF-8";
  EcrireCle(d.append_child(KRacine), ARuche.Racine);
  std::ostringstream o;
  d.save(o, "\t", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
  std::string LTexte = o.str();

  std::string LModele = ARuche.Fichier + ".XXXXXX";
  int fd = ::mkstemp(LModele.data());
  if (fd < 0) ErreurRuche(ARuche.Fichier, std::strerror(errno));
  try {
    if (::fchmod(fd, 0600) != 0) ErreurRuche(ARuche.Fichier, std::strerror(errno));
    EcrireTout(fd, LTexte, ARuche.Fichier);
    if (::fsync(fd) != 0) ErreurRuche(ARuche.Fichier, std::strerror(errno));
  } catch (...) {
    ::close(fd);
    ::unlink(LModele.c_str());
    throw;
  }
  ::close(fd);
  if (::rename(LModele.c_str(), ARuche.Fichier.c_str()) != 0) {
    int e = errno;
    ::unlink(LModele.c_str());
    ErreurRuche(ARuche.Fichier, std::strerror(e));
  }
  int LDossier = ::open(Dossier(ARuche.Fichier).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (LDossier >= 0) {
    ::fsync(LDossier);
    ::close(LDossier);
  }
  ARuche.Empreinte = Empreinte(ARuche.Fichier);
}

// Runs a change of the hive under the advisory lock of its file.
template <class F>
void Modifier(HKEY ARacine, F AChangement) {
  std::lock_guard LVerrou(Verrou());
  TRuche& r = Ruche(ARacine);
  if (!chemins::CreerDossiers(Dossier(r.Fichier), 0700))
    ErreurRuche(r.Fichier, std::strerror(errno ? errno : EIO));
  std::string LFichierVerrou = r.Fichier + ".verrou";
  int fd = ::open(LFichierVerrou.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) ErreurRuche(r.Fichier, std::strerror(errno));
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
  try {
    Actualiser(r);
    if (AChangement(r.Racine)) Sauver(r);
  } catch (...) {
    // The tree may hold a change that was not written: read the file again.
    r.Chargee = false;
    ::close(fd);
    throw;
  }
  ::close(fd);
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
