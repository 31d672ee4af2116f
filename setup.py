"""Builds the Python package tulvo: the extension module tulvo._tulvo is built
by the project's CMake (option TULVO_PYTHON), the rest is python/tulvo.

    pip install --no-build-isolation /path/to/tulvo

needs CMake, a C++20 compiler and pybind11 (Debian: pybind11-dev
python3-pybind11) and reaches no package index. Extra CMake arguments can be
given in the environment variable TULVO_CMAKE_ARGS."""
import glob
import os
import shlex
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

HERE = os.path.dirname(os.path.abspath(__file__))


class CMakeExtension(Extension):
    def __init__(self, name):
        super().__init__(name, sources=[])


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build = os.path.abspath(os.path.join(self.build_temp, "cmake"))
        args = ["cmake", "-S", HERE, "-B", build, "-DCMAKE_BUILD_TYPE=Release", "-DTULVO_PYTHON=ON",
                "-DTULVO_TESTS=OFF", f"-DPython3_EXECUTABLE={sys.executable}"]
        if shutil.which("ninja"):
            args += ["-G", "Ninja"]
        if shutil.which("ccache"):
            args.append("-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
        args += shlex.split(os.environ.get("TULVO_CMAKE_ARGS", ""))
        subprocess.check_call(args)
        subprocess.check_call(["cmake", "--build", build, "--target", "_tulvo", "-j", str(os.cpu_count() or 1)])
        built = glob.glob(os.path.join(build, "python", "tulvo", "_tulvo*.so"))
        if len(built) != 1:
            raise RuntimeError(f"the extension module was not found in {build}")
        target = self.get_ext_fullpath(ext.name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(built[0], target)


setup(
    name="tulvo",
    version="0.1.0",
    description="Laterally loaded piles by the p-y method: runs, decks and parametric studies",
    package_dir={"": "python"},
    packages=["tulvo"],
    ext_modules=[CMakeExtension("tulvo._tulvo")],
    cmdclass={"build_ext": CMakeBuild},
    python_requires=">=3.9",
    install_requires=["numpy"],
    extras_require={"tables": ["pandas"], "progress": ["tqdm"], "dask": ["distributed"], "plots": ["matplotlib"]},
    zip_safe=False,
)
