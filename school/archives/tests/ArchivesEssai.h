// What the archive tests, the extractor's fuzz target and the archive bench
// share: the application information (data folder, version), the event
// journals and the server context as recorders, and a zip written by hand
// (links, hostile names, no descriptor).
#pragma once

#include <sys/stat.h>
#include <zip.h>

#include <string>
#include <vector>

#include "foundation/noyau/Flux.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/serialisation/InformationApplication.h"
#include "school/archives/EmplacementsArchive.h"

namespace tessaron::essai {

class TInformationArchivesEssai : public TObjetInterfacable,
                                  public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationArchivesEssai, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationArchivesEssai(UString ADonnees, TypeVersion AVersion)
      : TObjetInterfacable(true), Donnees(std::move(ADonnees)), Version(std::move(AVersion)) {}
  UString GetNomProduit() override { return u"Essai"; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
  TypeVersion GetVersion() override { return Version; }
  UString GetRepertoireDonnees() override { return Donnees; }
  // Read again at each call of GetRepertoireDonnees, so a test can redirect the data folder
  // between a build and an extraction.
  UString Donnees;
  TypeVersion Version;
};

class TJournauxArchivesEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxArchivesEssai, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxArchivesEssai() : TObjetInterfacable(true) {}
  void AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t,
                        const UString& ATexte, const UString&) override {
    // One string per event, "category/title/text"; the number and the last text are dropped.
    Evenements.push_back(ACategorie + u"/" + ATitre + u"/" + ATexte);
  }
  std::vector<UString> Evenements;
};

class TContexteArchivesEssai : public TObjetInterfacable, public virtual IContexteArchivesServeur {
 public:
  TS_CLASSE(TContexteArchivesEssai, TObjetInterfacable)
  TS_INTERFACES(IContexteArchivesServeur)
  TContexteArchivesEssai() : TObjetInterfacable(true) {}
  UString FichierJournalEvenements() override { return Journal; }
  UString NomFichierBaseUtilisateurs() override { return NomProfils; }
  bool CopierBaseUtilisateurs(TStream& AFlux) override {
    // An empty Profils plays the server that has no users' base to give: nothing is written and
    // the answer is false.
    if (Profils.empty()) return false;
    AFlux.WriteBuffer(Profils.data(), static_cast<int64_t>(Profils.size()));
    return true;
  }
  std::vector<UString> DocumentsElevesParGenre(TypeGenreEvenementVS AGenre) override {
    // A kind past the end of Documents gives an empty list, so a test resizes the vector only when
    // it needs an answer.
    return AGenre < Documents.size() ? Documents[AGenre] : std::vector<UString>{};
  }
  UString Journal, NomProfils;
  std::string Profils;
  std::vector<std::vector<UString>> Documents;
};

struct TEntreeZipEssai {
  std::string Nom, Contenu;
  bool Lien = false;
};

// The bytes of a zip of those entries, in order (stored, a link entry
// marked as a Unix symbolic link).
inline std::string ZipEssai(const std::vector<TEntreeZipEssai>& AEntrees) {
  zip_error_t e;
  zip_error_init(&e);
  zip_source_t* s = zip_source_buffer_create(nullptr, 0, 0, &e);
  // zip_close drops the archive's reference to the source; this extra one keeps the buffer alive
  // to be read back below.
  zip_source_keep(s);
  zip_t* z = zip_open_from_source(s, ZIP_TRUNCATE, &e);
  for (const TEntreeZipEssai& x : AEntrees) {
    // The last argument 0 leaves the bytes with AEntrees, which are read only at zip_close, so
    // AEntrees must live until then.
    zip_source_t* d = zip_source_buffer(z, x.Contenu.data(), x.Contenu.size(), 0);
    const zip_int64_t i = zip_file_add(z, x.Nom.c_str(), d, ZIP_FL_ENC_UTF_8);
    // On failure the source still belongs to the caller. A repeated name fails this way, so the
    // first entry of that name stays and the later one is skipped.
    if (i < 0) {
      zip_source_free(d);
      continue;
    }
    zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
    // Unix keeps the file mode in the high 16 bits of the external attributes, hence the shift.
    if (x.Lien)
      zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
  }
  zip_close(z);
  std::string r;
  zip_source_open(s);
  char t[65536];
  for (zip_int64_t n; (n = zip_source_read(s, t, sizeof t)) > 0;)
    r.append(t, static_cast<size_t>(n));
  zip_source_close(s);
  zip_source_free(s);
  zip_error_fini(&e);
  return r;
}

}  // namespace tessaron::essai
