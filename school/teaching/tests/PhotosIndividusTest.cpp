// The photos of teachers, pupils and staff read from the external files.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/teaching/PhotosIndividus.h"

namespace tessaron {
namespace essai_photos_individus {

using namespace essai_structure;

// The files by number; a number it does not hold cannot be read.
class TFichiersEssai : public TObjetInterfacable, public TNonApplicable_IServiceFichierExterne {
 public:
  TS_CLASSE(TFichiersEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceFichierExterne)
  TFichiersEssai() : TObjetInterfacable(true) {}
  void GetStreamFichier(uint32_t ANumero, TFluxSerialisable*& AStream) override {
    // The lookup uses find and not the index operator, which would insert an empty entry and turn
    // an unreadable file into an empty one.
    auto it = Fichiers.find(ANumero);
    if (it == Fichiers.end()) throw Exception(u"fichier illisible");
    // The new stream is handed over through the reference. An entry without bytes still gives a
    // stream, of size 0, so the callers meet two separate cases: a throw and an empty file.
    AStream = new TFluxSerialisable();
    if (!it->second.empty()) AStream->Write(it->second.data(), int64_t(it->second.size()));
  }
  std::map<uint32_t, std::vector<uint8_t>> Fichiers;
};

class PhotosIndividus : public ::testing::Test {
 protected:
  // The members are built before this body runs, so F already exists when the proxy for
  // IServiceFichierExterne is given to the school's proxies.
  PhotosIndividus() {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyDouble>(IServiceFichierExterne::IID);
    p->SetService(IPtr<IInterface>(F));
    E.Proxies.AjouterProxy(p);
  }
  // An APhoto of 0 makes a pupil without a photo.
  uint32_t Eleve(const UString& ANom, uint32_t APhoto) {
    TypeEleve e;
    E.Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = ANom;
    e.NumeroFichierExternePhoto = APhoto;
    return E.Refs.Creer(E.Base->XiEleve(), e);
  }
  // A row of the external files, whose bytes the double holds (none: it
  // cannot read it).
  uint32_t Fichier(const std::vector<uint8_t>* AOctets) {
    TypeFichierExterne r;
    E.Base->XiFichierExterne()->ValeursParDefaut(r);
    // The counter gives each row its own path: F1, F2 and so on.
    r.CheminRelatif = u"F" + U(std::to_string(++FFichiers));
    const uint32_t n = E.Refs.Creer(E.Base->XiFichierExterne(), r);
    // The row is created in both cases. With a null pointer only the double's map lacks the
    // number, so reading it throws.
    if (AOctets) F->Fichiers[n] = *AOctets;
    return n;
  }
  std::vector<uint8_t> Octets(TFluxSerialisable& AFlux) {
    // The copy stops at GetSize(), so bytes the buffer may hold beyond the stream's size do not
    // enter the comparison.
    const auto& o = AFlux.Octets();
    return {o.begin(), o.begin() + AFlux.GetSize()};
  }

  TEcoleEssai E;
  // The proxy refers to this same object, so entries that Fichier adds later are seen by the code
  // under test.
  IPtr<TFichiersEssai> F = Nouveau<TFichiersEssai>();

 private:
  int FFichiers = 0;
};

TEST_F(PhotosIndividus, LeFluxDesPhotosOctetParOctet) {
  EXPECT_EQ(Octets(*LirePhotosIndividus(&*E.Base, GI_Eleve, {})),
            (std::vector<uint8_t>{0, 0, 0, 0}));
  const std::vector<uint8_t> LPhoto{0xAA, 0xBB, 0xCC};
  // Only b has a photo: a and c must leave no entry, so the count in the stream is 1 and not 3.
  const uint32_t a = Eleve(u"A", 0), b = Eleve(u"B", Fichier(&LPhoto)), c = Eleve(u"C", 0);
  const uint32_t LIdent = E.Base->XiEleve()->GetIdent(b);
  const std::vector<uint32_t> v{a, b, c};
  const std::unique_ptr<TFluxSerialisable> s = LirePhotosIndividus(&*E.Base, GI_Eleve, v);
  // The layout is a count, then for the photo its pupil's Ident, its length and its bytes, the
  // numbers on four bytes with the lowest first. Here that is 4 + 4 + 4 + 3 = 15 bytes, which is
  // why a limit of 12 is refused below.
  EXPECT_EQ(Octets(*s), (std::vector<uint8_t>{1, 0, 0, 0, uint8_t(LIdent), uint8_t(LIdent >> 8),
                                              uint8_t(LIdent >> 16), uint8_t(LIdent >> 24), 3, 0, 0,
                                              0, 0xAA, 0xBB, 0xCC}));
  // The stream comes back positioned at its end, so a reader has to rewind it first.
  EXPECT_EQ(s->GetPosition(), s->GetSize());
  // Past the limit: a clear error, not a cut stream.
  EXPECT_THROW(LirePhotosIndividus(&*E.Base, GI_Eleve, v, 12), EArgumentInvalide);
}

// Teachers and staff read the same way; an unreadable or empty file, an
// unknown number and another kind give no photo.
TEST_F(PhotosIndividus, LesTroisGenres) {
  const std::vector<uint8_t> LPhoto{1, 2}, LVideOctets;
  TypeProfesseur p;
  p.Nom = u"Prof";
  p.NumeroFichierExternePhoto = Fichier(&LPhoto);
  const uint32_t LProf = E.Refs.Creer(E.Base->XiProfesseur(), p);
  TypePersonnel s;
  s.Nom = u"Illisible";
  const uint32_t LFichierIllisible = Fichier(nullptr);
  s.NumeroFichierExternePhoto = LFichierIllisible;
  const uint32_t LIllisible = E.Refs.Creer(E.Base->XiPersonnel(), s);
  s.Nom = u"Vide";
  s.NumeroFichierExternePhoto = Fichier(&LVideOctets);
  const uint32_t LVide = E.Refs.Creer(E.Base->XiPersonnel(), s);

  // This must be an ASSERT, since the next line dereferences the result.
  ASSERT_TRUE(LirePhotoIndividu(&*E.Base, GI_Professeur, LProf));
  EXPECT_EQ(Octets(*LirePhotoIndividu(&*E.Base, GI_Professeur, LProf)),
            (std::vector<uint8_t>{1, 2}));
  // The file's number is still found when its bytes cannot be read; reading then gives a null
  // result and lets no exception out.
  EXPECT_EQ(NumeroFichierPhotoIndividu(&*E.Base, GI_Personnel, LIllisible), LFichierIllisible);
  EXPECT_FALSE(LirePhotoIndividu(&*E.Base, GI_Personnel, LIllisible));
  EXPECT_EQ(IdentIndividu(&*E.Base, GI_Personnel, LVide), E.Base->XiPersonnel()->GetIdent(LVide));
  // Both rows are dropped from the stream, so the count is 0; an empty file does not become an
  // entry of length 0.
  const std::vector<uint32_t> v{LIllisible, LVide};
  EXPECT_EQ(Octets(*LirePhotosIndividus(&*E.Base, GI_Personnel, v)),
            (std::vector<uint8_t>{0, 0, 0, 0}));
  // LProf is a valid teacher number, so it is the kind alone that gives 0 and no photo here.
  EXPECT_EQ(NumeroFichierPhotoIndividu(&*E.Base, GI_Responsable, LProf), 0u);
  EXPECT_EQ(IdentIndividu(&*E.Base, GI_Responsable, LProf), 0u);
  EXPECT_FALSE(LirePhotoIndividu(&*E.Base, GI_Responsable, LProf));
  EXPECT_FALSE(LirePhotoIndividu(&*E.Base, GI_Professeur, LProf + 50));
}

}  // namespace essai_photos_individus
}  // namespace tessaron
